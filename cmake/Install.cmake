# What `cmake --install` lays out, in two components that become the two Debian packages:
# "game" (the program, its data, desktop entry, icons, metainfo, man page) and "server" (the score
# server, its systemd unit and man page, and the relay of online battles with its man page). The game finds its data in <prefix>/share/territories
# when it runs from there; saves always go to the player's XDG data folder.
include(GNUInstallDirs)

set(TERRITORIES_APP_ID org.territories.Territories)

# Debian keeps games in games/, beside bin/.
install(TARGETS territories RUNTIME DESTINATION games COMPONENT game)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/world ${CMAKE_SOURCE_DIR}/data/fonts ${CMAKE_SOURCE_DIR}/data/music
        DESTINATION ${CMAKE_INSTALL_DATADIR}/territories COMPONENT game
        PATTERN README.md EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/dist/territories.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${TERRITORIES_APP_ID}.desktop COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${TERRITORIES_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

install(TARGETS territories-scores territories-relay RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT server)
install(FILES ${CMAKE_SOURCE_DIR}/dist/server/territories-scores.service
        DESTINATION lib/systemd/system COMPONENT server)

# Man pages go in gzipped, as Debian wants them.
find_program(GZIP gzip REQUIRED)
function(territories_man_page page section component)
    set(out ${CMAKE_BINARY_DIR}/man/${page}.${section}.gz)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                       COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/dist/man/${page}.${section} > ${out}
                       DEPENDS ${CMAKE_SOURCE_DIR}/dist/man/${page}.${section} VERBATIM)
    add_custom_target(man_${page} ALL DEPENDS ${out})
    install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
endfunction()
territories_man_page(territories 6 game)
territories_man_page(territories-scores 8 server)
territories_man_page(territories-relay 8 server)

# Debian wants a copyright file and a changelog in each package's doc folder.
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog} COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/dist/changelog > ${changelog}
                   DEPENDS ${CMAKE_SOURCE_DIR}/dist/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS ${changelog})
foreach(package_and_component territories:game territories-scores:server)
    string(REPLACE ":" ";" pair ${package_and_component})
    list(GET pair 0 package)
    list(GET pair 1 component)
    install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${changelog}
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()
