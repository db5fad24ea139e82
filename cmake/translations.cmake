# The translations: every po/<language>/<part>.po becomes <language>/<part>.qm under
# KORVALINDE_QM_DIR. A translator adds a language with its PO files alone. The parts that the
# program looks up while it runs (screens, quiz, program) are compiled into it as
# :/i18n/<language>/<part>.qm; the asset generator reads the others (pictures, wordlist)
# from KORVALINDE_QM_DIR at build time, after the target `translations`.
set(KORVALINDE_QM_DIR ${CMAKE_BINARY_DIR}/i18n)
set(KORVALINDE_PO_DIR ${CMAKE_SOURCE_DIR}/po)
set(KORVALINDE_POT_DIR ${KORVALINDE_PO_DIR}/templates)
set(KORVALINDE_PROGRAM_PARTS screens quiz program)

set(qt_tools_hints /usr/lib/qt6/bin /usr/lib/qt6/libexec)
if(DEFINED QT6_INSTALL_PREFIX)
  list(PREPEND qt_tools_hints ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS})
endif()
find_program(KORVALINDE_LCONVERT lconvert HINTS ${qt_tools_hints} REQUIRED)
find_program(KORVALINDE_LRELEASE lrelease HINTS ${qt_tools_hints} REQUIRED)
find_program(KORVALINDE_LUPDATE lupdate HINTS ${qt_tools_hints} REQUIRED)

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

# `pot` writes the translators' templates anew (cmake --build build --target pot): the
# content's extractor (tools/i18n) and every template made with the functions below.

# A template made by a command of its own: the command writes po/templates/<part>.pot.
function(korvalinde_pot name)
  cmake_parse_arguments(arg "" "" "COMMAND;DEPENDS" ${ARGN})
  add_custom_target(pot_${name} COMMAND ${arg_COMMAND} DEPENDS ${arg_DEPENDS}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY KORVALINDE_POT_TARGETS pot_${name})
endfunction()

# Once every folder is read, `pot` makes them all.
function(korvalinde_gather_pot)
  if(NOT TARGET pot)
    add_custom_target(pot)
  endif()
  get_property(templates GLOBAL PROPERTY KORVALINDE_POT_TARGETS)
  if(templates)
    add_dependencies(pot ${templates})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL korvalinde_gather_pot)

# A template of the texts that C++ sources mark with tr() or QT_TRANSLATE_NOOP, read by lupdate:
#   korvalinde_pot_from_sources(program SOURCES file-or-folder...)
function(korvalinde_pot_from_sources part)
  cmake_parse_arguments(arg "" "" "SOURCES" ${ARGN})
  set(ts ${CMAKE_BINARY_DIR}/pot/${part}.ts)
  korvalinde_pot(${part}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/pot
    COMMAND ${CMAKE_COMMAND} -E remove -f ${ts}
    COMMAND ${KORVALINDE_LUPDATE} -silent -locations relative -source-language nl ${arg_SOURCES} -ts ${ts}
    COMMAND ${KORVALINDE_LCONVERT} -i ${ts} -o ${KORVALINDE_POT_DIR}/${part}.pot)
endfunction()
