# Holds the dynamic symbols that LIBRARY defines against the functions that HEADER declares.

file(STRINGS ${HEADER} declared REGEX "^OBX_API ")
string(REGEX MATCHALL "obx[A-Za-z]+" declared "${declared}")
list(SORT declared)

execute_process(COMMAND ${NM} --dynamic --defined-only --format=just-symbols ${LIBRARY}
  OUTPUT_VARIABLE exported COMMAND_ERROR_IS_FATAL ANY
)
string(REGEX MATCHALL "[^\n]+" exported "${exported}")
list(SORT exported)

list(LENGTH declared count)
if(NOT count EQUAL 44 OR NOT exported STREQUAL declared)
  message(FATAL_ERROR "Declared (${count}): ${declared}\nExported: ${exported}")
endif()
