# The font assets are assembled from Debian's font packages at build time;
# none is committed. The script fonts are renamed to the families that the
# text module asks fontconfig for; DejaVu Sans is fonts-dejavu-core's own
# files, linked where the game looks for them rather than copied.
find_program(TM_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT TM_DEBIAN_PYTHON)
  message(FATAL_ERROR "Debian's /usr/bin/python3 (with python3-fonttools) is needed to build the fonts")
endif()

set(TM_FONT_DIR ${TM_ASSET_ROOT}/assets/fonts)
set(TM_FONT_SCRIPTS CJK Arabic Hebrew Devanagari Bengali Thai Ethiopic Armenian
    Georgian Khmer Lao Myanmar Sinhala Tamil Telugu Kannada Malayalam Gujarati Gurmukhi)
# tools/make_fonts.py ends each name as the font's outlines are: CJK's are
# CFF (.otf), the others' TrueType (.ttf).
set(TM_FONT_FILES)
foreach(s IN LISTS TM_FONT_SCRIPTS)
  if(s STREQUAL "CJK")
    list(APPEND TM_FONT_FILES ${TM_FONT_DIR}/TarnwickMoltaven${s}.otf)
  else()
    list(APPEND TM_FONT_FILES ${TM_FONT_DIR}/TarnwickMoltaven${s}.ttf)
  endif()
endforeach()

# The system's font files the game uses as they are (fonts-dejavu-core),
# and the links to them in the font directory.
set(TM_SYSTEM_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(TM_FONT_LINKS)
set(TM_FONT_LINK_COMMANDS)
foreach(f IN LISTS TM_SYSTEM_FONTS)
  get_filename_component(name ${f} NAME)
  list(APPEND TM_FONT_LINKS ${TM_FONT_DIR}/${name})
  list(APPEND TM_FONT_LINK_COMMANDS COMMAND ${CMAKE_COMMAND} -E create_symlink ${f} ${TM_FONT_DIR}/${name})
endforeach()

# The font packages' copyright files with the licences, beside the fonts
# made of theirs.
set(TM_FONT_LICENCES ${TM_FONT_DIR}/LICENSE-Noto.txt ${TM_FONT_DIR}/LICENSE-NotoCJK.txt)

# The links are no outputs: Ninja would take a link's time for its
# target's, older than the script, and run this on every build.
add_custom_command(
  OUTPUT ${TM_FONT_FILES} ${TM_FONT_LICENCES}
  COMMAND ${TM_DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/make_fonts.py ${TM_FONT_DIR}
  ${TM_FONT_LINK_COMMANDS}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_fonts.py
  COMMENT "Assembling assets/fonts from the Debian font packages"
  VERBATIM)
add_custom_target(fonts ALL DEPENDS ${TM_FONT_FILES} ${TM_FONT_LICENCES})
