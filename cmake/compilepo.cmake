# Turns one translation file (PO) into Qt's compiled form (.qm) and says how complete it is:
#   cmake -DLCONVERT=... -DLRELEASE=... -DPO=in.po -DQM=out.qm -DLANGUAGE=fr -DPART=screens -P compilepo.cmake
# A translation marked fuzzy is not used, as with gettext; an empty one leaves the Dutch.
get_filename_component(folder ${QM} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
set(ts ${QM}.ts)
execute_process(COMMAND ${LCONVERT} -i ${PO} -o ${ts} RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "${PO} cannot be read: ${errors}")
endif()
execute_process(COMMAND ${LRELEASE} -nounfinished ${ts} -qm ${QM}
                RESULT_VARIABLE failed OUTPUT_VARIABLE report ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "${PO} cannot be compiled: ${errors}")
endif()
# lrelease's count of the translations it took, against every text of the file.
file(READ ${ts} messages)
string(REGEX MATCHALL "<message[ >]" all "${messages}")
list(LENGTH all total)
set(done 0)
if(report MATCHES "Generated ([0-9]+) translation")
  set(done ${CMAKE_MATCH_1})
endif()
set(percent 100)
if(total GREATER 0)
  math(EXPR percent "${done} * 100 / ${total}")
endif()
file(REMOVE ${ts})
message("${LANGUAGE}: ${PART} ${done} of ${total} texts (${percent}%)")
