# The desktop program: the game controller over the core layers, the board view and the move list
# side by side over it, the shell over both, the program on top, and their tests.
find_package(Qt6 REQUIRED COMPONENTS Core Widgets PrintSupport Svg Test LinguistTools)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

# Each layer is a library of its own folder (kelda_layer, in the top CMakeLists.txt). The game
# controller plays the game with Qt Core alone; the panes stand side by side on it, follow its
# signals and hand it what the user does.
kelda_layer(kelda_play play)
target_link_libraries(kelda_play PUBLIC kelda_engine kelda_search kelda_document Qt6::Core)

kelda_layer(kelda_boardview boardview)
target_link_libraries(kelda_boardview PUBLIC kelda_play Qt6::Widgets)

kelda_layer(kelda_movelist movelist)
target_link_libraries(kelda_movelist PUBLIC kelda_play Qt6::Widgets)

kelda_layer(kelda_shell shell resources/kelda.qrc)
target_link_libraries(kelda_shell PUBLIC kelda_boardview kelda_movelist kelda_version Qt6::PrintSupport
                      Qt6::Svg)

# The window's texts in German and French, compiled from translations/ and embedded under :/i18n.
qt_add_lrelease(kelda_shell TS_FILES translations/kelda_de.ts translations/kelda_fr.ts
                QM_FILES_OUTPUT_VARIABLE KELDA_QM_FILES)
qt_add_resources(kelda_shell kelda_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                 FILES ${KELDA_QM_FILES})

# A pseudo-translation that wraps every text in "[!...!]", for the test that finds the window's
# texts that escape translation.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/kelda_xx.qm
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/translations/pseudo.py
            ${CMAKE_SOURCE_DIR}/translations/kelda_de.ts ${CMAKE_CURRENT_BINARY_DIR}/kelda_xx.ts
    COMMAND Qt6::lrelease -silent ${CMAKE_CURRENT_BINARY_DIR}/kelda_xx.ts
            -qm ${CMAKE_CURRENT_BINARY_DIR}/kelda_xx.qm
    DEPENDS ${CMAKE_SOURCE_DIR}/translations/kelda_de.ts ${CMAKE_SOURCE_DIR}/tests/translations/pseudo.py)
add_custom_target(kelda_pseudo_translation DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/kelda_xx.qm)

# Every text of the window is translated or listed as one no person reads (translations/).
add_test(NAME translations_check
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/translations/untranslated.py ${CMAKE_SOURCE_DIR}
                 $<TARGET_FILE:Qt6::lupdate>)

add_executable(kelda shell/main.cpp)
target_link_libraries(kelda PRIVATE kelda_shell)

# The controller's tests play without a window: one QtTest program per file, on Qt Core alone.
file(GLOB KELDA_PLAY_TESTS CONFIGURE_DEPENDS tests/play/*.cpp)
foreach(test_source ${KELDA_PLAY_TESTS})
    get_filename_component(test_name ${test_source} NAME_WE)
    add_executable(${test_name} ${test_source})
    target_link_libraries(${test_name} PRIVATE kelda_play Qt6::Test)
    target_include_directories(${test_name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(${test_name} PRIVATE KELDA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
        KELDA_TRANSLATIONS="${CMAKE_CURRENT_BINARY_DIR}")
    add_dependencies(${test_name} kelda_shell_lrelease)
    add_test(NAME ${test_name} COMMAND ${test_name})
endforeach()

# One QtTest program per test file, on the offscreen platform. The tests drive the whole program
# and share helpers across their folders, which they reach from the source root.
file(GLOB KELDA_UI_TESTS CONFIGURE_DEPENDS tests/boardview/*.cpp tests/movelist/*.cpp tests/shell/*.cpp)
foreach(test_source ${KELDA_UI_TESTS})
    get_filename_component(test_name ${test_source} NAME_WE)
    add_executable(${test_name} ${test_source})
    target_link_libraries(${test_name} PRIVATE kelda_shell Qt6::Test)
    # What assistive technology is handed is seen only with the platform's accessibility on.
    if(test_name MATCHES "accessib")
        target_link_libraries(${test_name} PRIVATE Qt6::GuiPrivate)
    endif()
    target_include_directories(${test_name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(${test_name} PRIVATE KELDA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
        KELDA_EXAMPLES="${CMAKE_SOURCE_DIR}/examples" KELDA_TRANSLATIONS="${CMAKE_CURRENT_BINARY_DIR}")
    add_dependencies(${test_name} kelda_pseudo_translation)
    add_test(NAME ${test_name} COMMAND ${test_name})
    # In English whatever the system's language, as the tests read the window's texts.
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANGUAGE=en")
endforeach()

# What a screen reader gets of the running program, over the real AT-SPI bus under Xvfb; the
# script says "skipped" where its packages (scripts/packages.txt) are missing.
find_program(KELDA_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(KELDA_SYSTEM_PYTHON)
    add_test(NAME atspi_check COMMAND ${KELDA_SYSTEM_PYTHON}
        ${CMAKE_SOURCE_DIR}/scripts/atspi-check.py $<TARGET_FILE:kelda>)
    set_tests_properties(atspi_check PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
                         ENVIRONMENT LANGUAGE=en)
endif()

if(KELDA_BENCH)
    file(GLOB KELDA_BENCH_UI CONFIGURE_DEPENDS bench/bench_view*.cpp)
    if(KELDA_BENCH_UI)
        add_executable(kelda_bench_view ${KELDA_BENCH_UI})
        target_link_libraries(kelda_bench_view PRIVATE kelda_shell benchmark::benchmark)
        target_include_directories(kelda_bench_view PRIVATE ${CMAKE_SOURCE_DIR})
    endif()
endif()
