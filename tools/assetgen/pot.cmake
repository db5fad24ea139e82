# Extracts the words the asset generator writes on pictures and in the film (every
# translate("context", "Dutch") call and QT_TRANSLATE_NOOP mark in tools/assetgen) into
# po/templates/pictures.pot. Run with -DSOURCE_DIR= -DWORK_DIR= -DLUPDATE= -DLCONVERT=.
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
  COMMAND ${LUPDATE} -silent -no-obsolete -locations relative -extensions cpp,h ${SOURCE_DIR}/tools/assetgen
          -ts ${WORK_DIR}/pictures.ts
  RESULT_VARIABLE failed)
if(NOT failed)
  execute_process(COMMAND ${LCONVERT} -sort-contexts -i ${WORK_DIR}/pictures.ts -o ${WORK_DIR}/pictures.pot
                  RESULT_VARIABLE failed)
endif()
if(failed)
  message(FATAL_ERROR "cannot extract the picture labels")
endif()

# References name the file from the repository's root, without line numbers, so that the
# template changes only when a label does.
file(RELATIVE_PATH up ${WORK_DIR} ${SOURCE_DIR})
string(REGEX REPLACE "/$" "" up "${up}")
file(STRINGS ${WORK_DIR}/pictures.pot lines ENCODING UTF-8)
set(text "# KORVALINDE: the words on the pictures and in the film, to translate.\n")
string(APPEND text "# Made from tools/assetgen by the build target `pot`; translations go into po/LANGUAGE/pictures.po.\n")
string(APPEND text "# The context is the picture's name, or the recipe's for words it writes on several pictures.\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^#: ")
    string(REPLACE "${up}/" "" line "${line}")
    string(REGEX REPLACE ":[0-9]+( |$)" "\\1" line "${line}")
  elseif(line STREQUAL "\"MIME-Version: 1.0\\n\"")
    set(line "\"Project-Id-Version: korvalinde\\n\"\n${line}")
  endif()
  string(APPEND text "${line}\n")
endforeach()
file(WRITE ${SOURCE_DIR}/po/templates/pictures.pot "${text}")
