# Runs COMMAND on each platform that a context accepts, and compares what it prints with EXPECTED.

file(READ "${EXPECTED}" expected)
foreach(platform 1 2)
  set(ENV{PELORA_EMULATED_PLATFORM} ${platform})
  execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\r" "" output "${output}")
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "On platform ${platform} the output is not that of ${EXPECTED}:\n${output}")
  endif()
endforeach()
