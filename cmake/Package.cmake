# Two Debian packages from the install components (cmake/Install.cmake): "territories", the game,
# and "territories-scores", the server. scripts/package builds both and runs lintian on them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME territories)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Territories developers")
set(CPACK_PACKAGE_CONTACT "The Territories developers <developers@territories.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game server)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://territories.example/)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS OFF)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME territories)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "xdg-utils, fonts-dejavu-core")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "fonts-droid-fallback, fonts-nanum")
set(CPACK_COMPONENT_GAME_DESCRIPTION
    "real-time territory conquest game\nDrag your armies from area to area and conquer the map. A two-map\ncampaign, heroes with perks, daily missions, achievements, simulated\nplayer-versus-player matches with leagues and an online leaderboard.")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME territories-scores)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser")
set(CPACK_COMPONENT_SERVER_DESCRIPTION
    "leaderboard server and battle relay of the Territories game\nKeeps the online leaderboard of Territories in SQLite or Redis and\nserves it to the game over HTTPS, with a web page of the rankings. The\nsystemd service is installed off. territories-relay relays the online\nbattles of two to four players over UDP.")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    ${CMAKE_SOURCE_DIR}/dist/server/debian/postinst ${CMAKE_SOURCE_DIR}/dist/server/debian/prerm
    ${CMAKE_SOURCE_DIR}/dist/server/debian/postrm)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
