# What `cmake --install` puts where, as Linux games install: the program,
# its fonts (DejaVu Sans as links to the system's) where the installed
# program looks for them (<bindir>/../share/ovTarnwickMoltaven), a desktop
# entry, AppStream metainfo, icons painted by the window icon's painter, a
# man page and the copyright and changelog files a Debian package carries.
include(GNUInstallDirs)
# Everything but the program itself; package.cmake picks the components.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME data)

# The desktop entry, the metainfo and the icons are named by this id, which
# software centres know the game by: reverse DNS of the maker's domain. The
# default, like the web site's, lies under a reserved domain.
set(TM_APP_ID example.tarnwick_moltaven.TarnwickMoltaven CACHE STRING
    "The game's AppStream id (reverse DNS); names the desktop entry, the metainfo and the icons")
# The Debian package: the crash reporter asks dpkg for this name first.
set(TM_PACKAGE ovtarnwickmoltaven)
set(TM_RELEASE ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(TM_LICENSE "LicenseRef-proprietary" CACHE STRING
    "The game's licence as an SPDX expression, for the metainfo and the copyright file")

option(TM_INSTALL_GAMES "Install the program into games/ (Debian's place for games) instead of bin/" OFF)
if(TM_INSTALL_GAMES)
  set(TM_INSTALL_BINDIR games)
else()
  set(TM_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
endif()
# The installed program finds its fonts only one level up from itself.
if(TM_INSTALL_BINDIR MATCHES "/" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "The installed game looks for its fonts in <its directory>/../share/ovTarnwickMoltaven: "
                  "with the program in ${TM_INSTALL_BINDIR} and the data in ${CMAKE_INSTALL_DATADIR} "
                  "it finds them only through OVMOLTAVEN_ASSET_DIR")
endif()
set(TM_INSTALL_ASSETDIR ${CMAKE_INSTALL_DATADIR}/ovTarnwickMoltaven)
set(TM_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${TM_PACKAGE})

set(TM_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${TM_DIST_DIR}/icons)

# The icons at the sizes desktops and software centres ask for, and a
# scalable one, from the painter the window icon uses.
set(TM_ICON_SIZES 16 32 48 64 128 256 512)
add_executable(tm_paint_icons EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tools/paint_icons.cpp)
target_link_libraries(tm_paint_icons PRIVATE tm_app PkgConfig::CAIRO)
set(TM_ICON_FILES ${TM_DIST_DIR}/icons/scalable.svg)
foreach(size IN LISTS TM_ICON_SIZES)
  list(APPEND TM_ICON_FILES ${TM_DIST_DIR}/icons/${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${TM_ICON_FILES}
  COMMAND tm_paint_icons ${TM_DIST_DIR}/icons ${TM_ICON_SIZES}
  DEPENDS tm_paint_icons
  COMMENT "Painting the icons"
  VERBATIM)

# The desktop entry, its Comment in every language that has its own text.
file(GLOB TM_DESKTOP_LANGS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/i18n/lang/*.tsv)
configure_file(${PROJECT_SOURCE_DIR}/dist/desktop.in ${TM_DIST_DIR}/desktop.in @ONLY)
set(TM_DESKTOP_FILE ${TM_DIST_DIR}/${TM_APP_ID}.desktop)
add_custom_command(
  OUTPUT ${TM_DESKTOP_FILE}
  COMMAND ${TM_DEBIAN_PYTHON} ${PROJECT_SOURCE_DIR}/tools/make_desktop_entry.py
          ${TM_DIST_DIR}/desktop.in ${PROJECT_SOURCE_DIR}/src/i18n/lang ${TM_DESKTOP_FILE}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_desktop_entry.py ${PROJECT_SOURCE_DIR}/tools/i18n/gen_tables.py
          ${TM_DIST_DIR}/desktop.in ${TM_DESKTOP_LANGS}
  COMMENT "Writing the desktop entry"
  VERBATIM)

set(TM_METAINFO_FILE ${TM_DIST_DIR}/${TM_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/dist/metainfo.xml.in ${TM_METAINFO_FILE} @ONLY)

# The man page, compressed as man-db and Debian expect (without a time
# stamp, so two builds give the same file).
configure_file(${PROJECT_SOURCE_DIR}/dist/tarnwick-moltaven.6.in ${TM_DIST_DIR}/tarnwick-moltaven.6 @ONLY)
add_custom_command(
  OUTPUT ${TM_DIST_DIR}/tarnwick-moltaven.6.gz
  COMMAND gzip -9nkf ${TM_DIST_DIR}/tarnwick-moltaven.6
  DEPENDS ${TM_DIST_DIR}/tarnwick-moltaven.6
  COMMENT "Compressing the man page"
  VERBATIM)

# The package's copyright file: the game's, then the fonts' as their
# packages have them. A native package's changelog, dated for the release.
set(TM_COPYRIGHT_FILE ${TM_DIST_DIR}/copyright)
configure_file(${PROJECT_SOURCE_DIR}/dist/copyright.in ${TM_DIST_DIR}/copyright.head @ONLY)
add_custom_command(
  OUTPUT ${TM_COPYRIGHT_FILE}
  COMMAND ${CMAKE_COMMAND} -D OUT=${TM_COPYRIGHT_FILE} -D HEAD=${TM_DIST_DIR}/copyright.head
          "-DPARTS=${TM_FONT_LICENCES}" -P ${PROJECT_SOURCE_DIR}/cmake/concat.cmake
  DEPENDS ${TM_DIST_DIR}/copyright.head ${TM_FONT_LICENCES} ${PROJECT_SOURCE_DIR}/cmake/concat.cmake
  COMMENT "Writing the copyright file"
  VERBATIM)

# "YYYY-MM-DD" as a changelog's RFC 2822 date (noon UTC): the day of the
# week by Sakamoto's method.
function(tm_rfc2822_date iso out)
  if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "TM_RELEASE_DATE '${iso}' is not YYYY-MM-DD")
  endif()
  set(day ${CMAKE_MATCH_3})
  math(EXPR y "${CMAKE_MATCH_1}")
  # A leading 1 keeps "08" from reading as anything but eight.
  math(EXPR m "1${CMAKE_MATCH_2} - 100")
  math(EXPR d "1${CMAKE_MATCH_3} - 100")
  math(EXPR i "${m} - 1")
  set(shifts 0 3 2 5 0 3 5 1 4 6 2 4)
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET shifts ${i} shift)
  set(yy ${y})
  if(m LESS 3)
    math(EXPR yy "${y} - 1")
  endif()
  math(EXPR w "(${yy} + ${yy} / 4 - ${yy} / 100 + ${yy} / 400 + ${shift} + ${d}) % 7")
  list(GET weekdays ${w} weekday)
  list(GET months ${i} month)
  set(${out} "${weekday}, ${day} ${month} ${y} 12:00:00 +0000" PARENT_SCOPE)
endfunction()
tm_rfc2822_date(${TM_RELEASE_DATE} TM_RELEASE_DATE_RFC2822)
configure_file(${PROJECT_SOURCE_DIR}/dist/changelog.in ${TM_DIST_DIR}/changelog @ONLY)
add_custom_command(
  OUTPUT ${TM_DIST_DIR}/changelog.gz
  COMMAND gzip -9nkf ${TM_DIST_DIR}/changelog
  DEPENDS ${TM_DIST_DIR}/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)

add_custom_target(dist ALL DEPENDS ${TM_ICON_FILES} ${TM_DESKTOP_FILE} ${TM_DIST_DIR}/tarnwick-moltaven.6.gz
                                   ${TM_COPYRIGHT_FILE} ${TM_DIST_DIR}/changelog.gz)

install(TARGETS tarnwick-moltaven RUNTIME DESTINATION ${TM_INSTALL_BINDIR} COMPONENT program)
# A Debian package keeps a game in /usr/games whatever this tree installs;
# only the package takes this component.
install(TARGETS tarnwick-moltaven RUNTIME DESTINATION games COMPONENT debian_program EXCLUDE_FROM_ALL)
install(FILES ${TM_COPYRIGHT_FILE} ${TM_DIST_DIR}/changelog.gz DESTINATION ${TM_INSTALL_DOCDIR})
install(FILES ${TM_FONT_FILES} ${TM_FONT_LICENCES} DESTINATION ${TM_INSTALL_ASSETDIR}/assets/fonts)
# DejaVu Sans stays fonts-dejavu-core's: the build tree's links to its files
# are installed as they are, absolute, so they hold under any prefix and
# DESTDIR. The Debian package takes relative ones instead, as Debian wants
# a link within /usr.
install(FILES ${TM_FONT_LINKS} DESTINATION ${TM_INSTALL_ASSETDIR}/assets/fonts COMPONENT font_links)
set(TM_DEBIAN_FONT_LINKS)
file(MAKE_DIRECTORY ${TM_DIST_DIR}/debian-fonts)
foreach(f IN LISTS TM_SYSTEM_FONTS)
  get_filename_component(name ${f} NAME)
  # From where the package (prefix /usr) puts the fonts.
  file(RELATIVE_PATH rel /usr/${TM_INSTALL_ASSETDIR}/assets/fonts ${f})
  file(CREATE_LINK ${rel} ${TM_DIST_DIR}/debian-fonts/${name} SYMBOLIC)
  list(APPEND TM_DEBIAN_FONT_LINKS ${TM_DIST_DIR}/debian-fonts/${name})
endforeach()
install(FILES ${TM_DEBIAN_FONT_LINKS} DESTINATION ${TM_INSTALL_ASSETDIR}/assets/fonts
        COMPONENT debian_font_links EXCLUDE_FROM_ALL)
install(FILES ${TM_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${TM_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size IN LISTS TM_ICON_SIZES)
  install(FILES ${TM_DIST_DIR}/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TM_APP_ID}.png)
endforeach()
install(FILES ${TM_DIST_DIR}/icons/scalable.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME ${TM_APP_ID}.svg)
install(FILES ${TM_DIST_DIR}/tarnwick-moltaven.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
