# The icon and version resource every Windows exe of the project carries:
# the program, the command line and the sample-data tool.
if(WIN32)
  # The program's icon for Windows, from the PNG sizes rendered from
  # packaging/QuendalNetzwerk.svg: the small sizes as bitmaps, which every
  # Windows draws, 256 pixels as PNG, as Explorer's large views take it.
  find_program(QN_ICOTOOL icotool REQUIRED) # package icoutils
  set(QN_SYMBOLDATEI ${PROJECT_BINARY_DIR}/QuendalNetzwerk.ico)
  set(QN_SYMBOLPNGS)
  foreach(groesse 16 24 32 48 64)
    list(APPEND QN_SYMBOLPNGS ${PROJECT_SOURCE_DIR}/packaging/symbol/${groesse}/QuendalNetzwerk.png)
  endforeach()
  set(QN_SYMBOL256 ${PROJECT_SOURCE_DIR}/packaging/symbol/256/QuendalNetzwerk.png)
  add_custom_command(OUTPUT ${QN_SYMBOLDATEI}
                     COMMAND ${QN_ICOTOOL} -c -o ${QN_SYMBOLDATEI} ${QN_SYMBOLPNGS} --raw=${QN_SYMBOL256}
                     DEPENDS ${QN_SYMBOLPNGS} ${QN_SYMBOL256}
                     COMMENT "Windows icon QuendalNetzwerk.ico")
  # Exes in other folders wait for it through this target.
  add_custom_target(quendal_windows_symbol DEPENDS ${QN_SYMBOLDATEI})
endif()

# Gives a Windows exe its icon and version resource (packaging/windows/
# programm.rc.in); NAME is the exe's name, BESCHREIBUNG what Explorer and
# Task Manager call it.
function(qn_windows_ressource ziel name beschreibung)
  if(NOT WIN32)
    return()
  endif()
  set(QN_RC_NAME ${name})
  set(QN_RC_BESCHREIBUNG ${beschreibung})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/programm.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${QN_SYMBOLDATEI})
  target_sources(${ziel} PRIVATE ${rc})
  add_dependencies(${ziel} quendal_windows_symbol)
endfunction()
