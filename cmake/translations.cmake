# The translations: every po/<language>/<part>.po becomes <language>/<part>.qm under
# KORVALINDE_QM_DIR. A translator adds a language with its PO files alone. The parts that the
# program looks up while it runs (screens, quiz, program) are compiled into it as
# :/i18n/<language>/<part>.qm; the others (pictures, wordlist) are there for what reads them
# at build time (the asset generator, the tests), after the target `translations`. Each
# compiled file's line in the build says how complete it is ("fr: screens 2210 of 2291 texts (96%)").
set(KORVALINDE_QM_DIR ${CMAKE_BINARY_DIR}/i18n)
set(KORVALINDE_PO_DIR ${CMAKE_SOURCE_DIR}/po)
set(KORVALINDE_PROGRAM_PARTS screens quiz program)

set(qt_tools_hints /usr/lib/qt6/bin /usr/lib/qt6/libexec)
if(DEFINED QT6_INSTALL_PREFIX)
  list(PREPEND qt_tools_hints ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS})
endif()
find_program(KORVALINDE_LCONVERT lconvert HINTS ${qt_tools_hints} REQUIRED)
find_program(KORVALINDE_LRELEASE lrelease HINTS ${qt_tools_hints} REQUIRED)

file(GLOB KORVALINDE_PO_FILES CONFIGURE_DEPENDS ${KORVALINDE_PO_DIR}/*/*.po)
list(FILTER KORVALINDE_PO_FILES EXCLUDE REGEX "/templates/")

# Compiles every PO file; the program's parts go into the resources of resource_target.
function(korvalinde_compile_translations resource_target)
  set(all_qm)
  set(program_qm)
  foreach(po ${KORVALINDE_PO_FILES})
    get_filename_component(part ${po} NAME_WE)
    get_filename_component(folder ${po} DIRECTORY)
    get_filename_component(language ${folder} NAME)
    set(qm ${KORVALINDE_QM_DIR}/${language}/${part}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -DLCONVERT=${KORVALINDE_LCONVERT} -DLRELEASE=${KORVALINDE_LRELEASE}
              -DPO=${po} -DQM=${qm} -DLANGUAGE=${language} -DPART=${part}
              -P ${CMAKE_SOURCE_DIR}/cmake/compilepo.cmake
      DEPENDS ${po} ${CMAKE_SOURCE_DIR}/cmake/compilepo.cmake
      VERBATIM)
    list(APPEND all_qm ${qm})
    if(part IN_LIST KORVALINDE_PROGRAM_PARTS)
      list(APPEND program_qm ${qm})
    endif()
  endforeach()
  add_custom_target(translations ALL DEPENDS ${all_qm})
  if(program_qm)
    set_source_files_properties(${program_qm} PROPERTIES GENERATED TRUE)
    qt_add_resources(${resource_target} korvalinde_translations PREFIX "/i18n" BASE ${KORVALINDE_QM_DIR}
                     FILES ${program_qm})
  endif()
endfunction()
