# Extracts the content's texts afresh and compares the templates with those in po/templates:
# a text changed without `cmake --build build --target pot` leaves the translators behind.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${EXTRACTOR} ${SOURCE}/content ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the extractor failed: ${result}")
endif()
foreach(part screens quiz wordlist)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${part}.pot ${SOURCE}/po/templates/${part}.pot
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "po/templates/${part}.pot is out of date: run `cmake --build build --target pot`")
  endif()
endforeach()
