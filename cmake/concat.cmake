# cmake -D OUT=<file> -D HEAD=<file> -D PARTS=<file;...> -P concat.cmake
# Writes HEAD followed by each part under a line naming it.
file(READ ${HEAD} text)
foreach(part IN LISTS PARTS)
  get_filename_component(name ${part} NAME)
  file(READ ${part} body)
  string(APPEND text "\n======== ${name} ========\n\n${body}")
endforeach()
file(WRITE ${OUT}.part "${text}")
file(RENAME ${OUT}.part ${OUT})
