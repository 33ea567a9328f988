# The font assets are assembled from Debian's font packages at build time;
# none is committed. The script fonts are renamed to the families that the
# text module asks fontconfig for.
find_program(TM_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT TM_DEBIAN_PYTHON)
  message(FATAL_ERROR "Debian's /usr/bin/python3 (with python3-fonttools) is needed to build the fonts")
endif()

set(TM_FONT_DIR ${TM_ASSET_ROOT}/assets/fonts)
set(TM_FONT_SCRIPTS CJK Arabic Hebrew Devanagari Bengali Thai Ethiopic Armenian
    Georgian Khmer Lao Myanmar Sinhala Tamil Telugu Kannada Malayalam Gujarati Gurmukhi)
set(TM_FONT_FILES ${TM_FONT_DIR}/DejaVuSans.ttf ${TM_FONT_DIR}/DejaVuSans-Bold.ttf)
foreach(s IN LISTS TM_FONT_SCRIPTS)
  list(APPEND TM_FONT_FILES ${TM_FONT_DIR}/TarnwickMoltaven${s}.ttf)
endforeach()

# The font packages' copyright files with the licences, beside the fonts.
set(TM_FONT_LICENCES ${TM_FONT_DIR}/LICENSE-DejaVu.txt ${TM_FONT_DIR}/LICENSE-Noto.txt
    ${TM_FONT_DIR}/LICENSE-NotoCJK.txt)

add_custom_command(
  OUTPUT ${TM_FONT_FILES} ${TM_FONT_LICENCES}
  COMMAND ${TM_DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/make_fonts.py ${TM_FONT_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_fonts.py
  COMMENT "Assembling assets/fonts from the Debian font packages"
  VERBATIM)
add_custom_target(fonts ALL DEPENDS ${TM_FONT_FILES} ${TM_FONT_LICENCES})
