# A Debian package of what `cmake --install` installs, the program in
# /usr/games: `cpack -G DEB` in the build tree writes
# <package>_<version>_<arch>.deb. The libraries it needs come from
# dpkg-shlibdeps, the binary is stripped.
set(CPACK_GENERATOR DEB)
# One package of everything but the program in bin/ and the absolute font
# links: Debian's place for a game is /usr/games, and lintian holds a
# package of section "games" to it, and a link within /usr to be relative.
set(CPACK_COMPONENTS_ALL data debian_program debian_font_links)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_PACKAGE_NAME ${TM_PACKAGE})
set(CPACK_PACKAGE_VERSION ${TM_RELEASE})
set(CPACK_PACKAGE_VENDOR "Tarnwick Software")
set(CPACK_PACKAGE_CONTACT "Tarnwick Software <${TM_CRASH_RECIPIENT}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TM_WEBSITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font links' targets (TM_SYSTEM_FONTS).
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# SDL's window on Wayland has a title bar and a close button only where a
# libdecor plugin draws them; libdecor itself merely recommends one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libdecor-0-plugin-1-cairo | libdecor-0-plugin-1")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "vertically scrolling shoot-'em-up with a dragonfly
A dragonfly flies over ten worlds of ten levels against insect swarms and
one beast per level, buys upgrades in the Nest and flies a music-synced
bonus tunnel after each world. Every picture is painted and every sound
synthesised as the game runs.")
include(CPack)
