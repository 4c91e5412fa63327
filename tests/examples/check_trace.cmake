# Runs COMMAND with a trace file, and checks that events reach it only with OBX_TL_ENABLE on.

set(file ${CMAKE_CURRENT_BINARY_DIR}/edges.trace)
set(ENV{OBX_TRACE_FILE} ${file})
file(REMOVE ${file})

function(expect_trace switch pattern)
  set(ENV{OBX_TL_ENABLE} ${switch})
  execute_process(COMMAND ${COMMAND} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${file} trace)
  if(NOT trace MATCHES "${pattern}")
    message(FATAL_ERROR "With OBX_TL_ENABLE=${switch} the trace is:\n${trace}")
  endif()
endfunction()

expect_trace(off "^$")
expect_trace(Yes "^[0-9]+\t[0-9]+\tVQU.Context Index=: Begin\t0\n.*\tVQU.DoInfer: End\t\n")
