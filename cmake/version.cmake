# The project's VERSION as the header "kelda/version.h" in the build tree, for the programs and
# their tests: linking kelda_version reaches it.
configure_file(resources/version.h.in ${CMAKE_BINARY_DIR}/version/kelda/version.h @ONLY)
add_library(kelda_version INTERFACE)
target_include_directories(kelda_version INTERFACE ${CMAKE_BINARY_DIR}/version)
