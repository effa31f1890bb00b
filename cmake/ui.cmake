# The desktop program: the board view, the move list, the shell, and their tests.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Svg Test)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

file(GLOB KELDA_UI_SOURCES CONFIGURE_DEPENDS
    boardview/*.cpp movelist/*.cpp shell/*.cpp boardview/*.h movelist/*.h shell/*.h)
list(FILTER KELDA_UI_SOURCES EXCLUDE REGEX ".*/shell/main\\.cpp$")
if(NOT KELDA_UI_SOURCES)
    return()
endif()
add_library(kelda_ui STATIC ${KELDA_UI_SOURCES} resources/kelda.qrc)
target_link_libraries(kelda_ui PUBLIC kelda_core Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
target_compile_definitions(kelda_ui PUBLIC KELDA_VERSION="${PROJECT_VERSION}")

add_executable(kelda shell/main.cpp)
target_link_libraries(kelda PRIVATE kelda_ui)

# One QtTest program per test file, on the offscreen platform.
file(GLOB KELDA_UI_TESTS CONFIGURE_DEPENDS tests/boardview/*.cpp tests/movelist/*.cpp tests/shell/*.cpp)
foreach(test_source ${KELDA_UI_TESTS})
    get_filename_component(test_name ${test_source} NAME_WE)
    add_executable(${test_name} ${test_source})
    target_link_libraries(${test_name} PRIVATE kelda_ui Qt6::Test)
    target_compile_definitions(${test_name} PRIVATE KELDA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
    add_test(NAME ${test_name} COMMAND ${test_name})
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

if(KELDA_BENCH)
    file(GLOB KELDA_BENCH_UI CONFIGURE_DEPENDS bench/bench_view*.cpp)
    if(KELDA_BENCH_UI)
        add_executable(kelda_bench_view ${KELDA_BENCH_UI})
        target_link_libraries(kelda_bench_view PRIVATE kelda_ui benchmark::benchmark)
    endif()
endif()
