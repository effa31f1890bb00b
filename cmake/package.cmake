# Checks of the release: the version that CMakeLists.txt sets is the one the Debian changelog, the
# release notes and the AppStream metadata name last, and the Debian package that `make deb`
# builds into the build folder installs and runs (skipped until one of this version is built).
add_test(NAME build.VersionsAgree
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
                 -P ${CMAKE_SOURCE_DIR}/tests/build/versions_test.cmake)

if(TARGET kelda AND TARGET kelda-cli)
    add_test(NAME package_test
             COMMAND ${CMAKE_SOURCE_DIR}/tests/package/package_test.sh ${CMAKE_BINARY_DIR}
                     ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION} $<TARGET_FILE:kelda-cli>)
    set_tests_properties(package_test PROPERTIES SKIP_RETURN_CODE 77)
endif()
