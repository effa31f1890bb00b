# What `cmake --install` puts into the prefix: the programs, their manual pages, and for the
# desktop program its desktop entry, AppStream metadata, the file type of saved games and icons;
# and the licence that comes with them. The programs go to KELDA_INSTALL_BINDIR of the prefix:
# bin by default, games in the Debian package, where games live in /usr/games.
include(GNUInstallDirs)
set(KELDA_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Folder of the prefix for the programs")
set(KELDA_APP_ID io.github.kelda.Kelda)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelda)

if(TARGET kelda-cli)
    install(TARGETS kelda-cli RUNTIME DESTINATION ${KELDA_INSTALL_BINDIR})
    configure_file(resources/man/kelda-cli.6.in man/kelda-cli.6 @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/man/kelda-cli.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

if(TARGET kelda)
    install(TARGETS kelda RUNTIME DESTINATION ${KELDA_INSTALL_BINDIR})
    configure_file(resources/man/kelda.6.in man/kelda.6 @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/man/kelda.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES resources/${KELDA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES resources/${KELDA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES resources/${KELDA_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME ${KELDA_APP_ID}.xml)
    set(KELDA_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    foreach(size 16 22 24 32 48 64 128)
        install(FILES resources/icons/kelda-${size}.png DESTINATION ${KELDA_ICON_DIR}/${size}x${size}/apps
                RENAME ${KELDA_APP_ID}.png)
    endforeach()
    install(FILES resources/kelda.png DESTINATION ${KELDA_ICON_DIR}/256x256/apps RENAME ${KELDA_APP_ID}.png)
    install(FILES resources/icons/kelda.svg DESTINATION ${KELDA_ICON_DIR}/scalable/apps
            RENAME ${KELDA_APP_ID}.svg)

    # Installs into a scratch prefix and checks what arrives there.
    add_executable(mimetype_probe tests/install/mimetype_probe.cpp)
    target_link_libraries(mimetype_probe PRIVATE Qt6::Core)
    add_test(NAME install_test
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                     -DAPP_ID=${KELDA_APP_ID} -DVERSION=${PROJECT_VERSION}
                     -DBINDIR=${KELDA_INSTALL_BINDIR}
                     -DPROBE=$<TARGET_FILE:mimetype_probe>
                     -P ${CMAKE_SOURCE_DIR}/tests/install/install_test.cmake)
endif()
