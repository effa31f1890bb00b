# Installs the build into a scratch prefix, as a distribution's package would, and checks that
# the programs, manual pages and desktop files arrive and pass the desktop's own validators.
# Arguments: BUILD_DIR, SOURCE_DIR, APP_ID, VERSION, BINDIR (the programs' folder), PROBE (the
# file type probe).
set(prefix ${BUILD_DIR}/install-test)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(share ${prefix}/share)
set(expected
    ${BINDIR}/kelda ${BINDIR}/kelda-cli share/man/man6/kelda.6 share/man/man6/kelda-cli.6
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
    share/mime/packages/${APP_ID}.xml share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/doc/kelda/LICENSE)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file ${expected})
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# Runs a command that must succeed; its output lands in the variable named by out.
function(check out)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(result)
        message(FATAL_ERROR "${ARGN} failed (${result}):\n${output}${errors}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

foreach(tool desktop-file-validate appstreamcli update-mime-database mandoc)
    find_program(path_${tool} ${tool})
    if(NOT path_${tool})
        message(FATAL_ERROR "${tool} is missing: scripts/install-deps.sh installs it")
    endif()
endforeach()
check(output ${path_desktop-file-validate} ${share}/applications/${APP_ID}.desktop)
if(output)
    message(FATAL_ERROR "desktop-file-validate:\n${output}")
endif()
check(output ${path_appstreamcli} validate --no-net ${share}/metainfo/${APP_ID}.metainfo.xml)
check(output ${path_update-mime-database} ${share}/mime)

check(output ${prefix}/${BINDIR}/kelda-cli --version)
if(NOT output STREQUAL "kelda-cli ${VERSION}\n")
    message(FATAL_ERROR "kelda-cli --version printed \"${output}\"")
endif()
foreach(page kelda kelda-cli)
    file(READ ${share}/man/man6/${page}.6 text)
    if(NOT text MATCHES "^\\.TH [-A-Z]+ 6 \"[^\"]+\" \"Kelda ${VERSION}\"")
        message(FATAL_ERROR "${page}.6 has no title line with the version")
    endif()
    # mandoc's warnings cover what man pages are read for, among them a date it cannot parse.
    check(output ${path_mandoc} -Tlint -W warning ${share}/man/man6/${page}.6)
    if(output)
        message(FATAL_ERROR "mandoc:\n${output}")
    endif()
endforeach()

# A saved game is recognised by its first bytes whatever its name, and a ".kld" file by its name.
set(files ${BUILD_DIR}/install-test-files)
file(REMOVE_RECURSE ${files})
file(MAKE_DIRECTORY ${files})
file(COPY_FILE ${SOURCE_DIR}/tests/data/midgame.kld ${files}/game.save)
file(WRITE ${files}/named.kld "not a game, but named like one\n")
file(WRITE ${files}/notes.save "five, nine and three\n")
set(ENV{XDG_DATA_HOME} ${files})
# Ours beside the system database, as on a desktop.
set(ENV{XDG_DATA_DIRS} ${share}:/usr/share)
check(output ${PROBE} ${files}/game.save ${files}/named.kld ${files}/notes.save)
set(types "application/x-kelda-game\napplication/x-kelda-game\ntext/plain\n")
if(NOT output STREQUAL types)
    message(FATAL_ERROR "file types:\n${output}expected:\n${types}")
endif()
