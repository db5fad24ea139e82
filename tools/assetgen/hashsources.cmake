# Writes a header holding one hash over the generator's source files, so that the
# generator knows when its drawing code has changed. Run with -DSOURCE_DIR= -DOUTPUT=.
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
list(SORT sources)
# Files from outside the generator's folder that it compiles in.
list(APPEND sources ${EXTRA_SOURCES})
set(all "")
foreach(source ${sources})
  file(SHA1 ${source} hash)
  string(APPEND all "${hash}")
endforeach()
string(SHA1 total "${all}")
file(WRITE ${OUTPUT}.new "#pragma once\n#define ASSETGEN_SOURCE_HASH \"${total}\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${OUTPUT}.new)
