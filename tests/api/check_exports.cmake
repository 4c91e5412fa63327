# Holds the dynamic symbols that LIBRARY defines against the functions that HEADER declares. For a
# DLL, which OBJDUMP reads, it also holds that the DLL needs no library but Windows' own.

file(STRINGS ${HEADER} declared REGEX "^OBX_API ")
string(REGEX MATCHALL "obx[A-Za-z]+" declared "${declared}")
list(SORT declared)

if(OBJDUMP)
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)*" exported "${headers}")
  string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" exported "${exported}")
  list(TRANSFORM exported REPLACE "^.*] " "")
  string(REGEX MATCHALL "DLL Name: [^\n]+" imported "${headers}")
  string(REPLACE "DLL Name: " "" imported "${imported}")
  string(TOLOWER "${imported}" imported)
  list(REMOVE_ITEM imported advapi32.dll cfgmgr32.dll kernel32.dll msvcrt.dll)
  if(imported)
    message(FATAL_ERROR "Needs DLLs that Windows does not have: ${imported}")
  endif()
else()
  execute_process(COMMAND ${NM} --dynamic --defined-only --format=just-symbols ${LIBRARY}
    OUTPUT_VARIABLE exported COMMAND_ERROR_IS_FATAL ANY
  )
  string(REGEX MATCHALL "[^\n]+" exported "${exported}")
endif()
list(SORT exported)

list(LENGTH declared count)
if(NOT count EQUAL 44 OR NOT exported STREQUAL declared)
  message(FATAL_ERROR "Declared (${count}): ${declared}\nExported: ${exported}")
endif()
