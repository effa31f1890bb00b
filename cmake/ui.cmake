# The desktop program: the board view and the move list side by side over the core layers, the
# shell over both, the program on top, and their tests.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Svg Test)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

# A layer's library, built from its folder. Its users reach its headers as "FOLDER/name.h"
# through a folder of the build tree that holds only this layer, so a file can include from its
# own layer and from those it links, and an include from a layer above it does not compile.
function(kelda_ui_layer target folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX ".*/shell/main\\.cpp$")
    add_library(${target} STATIC ${sources} ${ARGN})
    set(staging ${CMAKE_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${staging})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${staging}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${staging})
endfunction()

kelda_ui_layer(kelda_boardview boardview)
target_link_libraries(kelda_boardview PUBLIC kelda_core Qt6::Widgets)

kelda_ui_layer(kelda_movelist movelist)
target_link_libraries(kelda_movelist PUBLIC kelda_core Qt6::Widgets)

kelda_ui_layer(kelda_shell shell resources/kelda.qrc)
target_link_libraries(kelda_shell PUBLIC kelda_boardview kelda_movelist Qt6::PrintSupport Qt6::Svg)
target_compile_definitions(kelda_shell PUBLIC KELDA_VERSION="${PROJECT_VERSION}")

add_executable(kelda shell/main.cpp)
target_link_libraries(kelda PRIVATE kelda_shell)

# One QtTest program per test file, on the offscreen platform. The tests drive the whole program
# and share helpers across their folders, which they reach from the source root.
file(GLOB KELDA_UI_TESTS CONFIGURE_DEPENDS tests/boardview/*.cpp tests/movelist/*.cpp tests/shell/*.cpp)
foreach(test_source ${KELDA_UI_TESTS})
    get_filename_component(test_name ${test_source} NAME_WE)
    add_executable(${test_name} ${test_source})
    target_link_libraries(${test_name} PRIVATE kelda_shell Qt6::Test)
    target_include_directories(${test_name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(${test_name} PRIVATE KELDA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
    add_test(NAME ${test_name} COMMAND ${test_name})
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

if(KELDA_BENCH)
    file(GLOB KELDA_BENCH_UI CONFIGURE_DEPENDS bench/bench_view*.cpp)
    if(KELDA_BENCH_UI)
        add_executable(kelda_bench_view ${KELDA_BENCH_UI})
        target_link_libraries(kelda_bench_view PRIVATE kelda_shell benchmark::benchmark)
        target_include_directories(kelda_bench_view PRIVATE ${CMAKE_SOURCE_DIR})
    endif()
endif()
