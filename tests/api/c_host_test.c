/* A C99 program on the shared library. CTest checks what it writes. */
#include <stdio.h>

#include "ombrix.h"

int main(void) {
  obxSetLoggingEnabled(NULL, OBX_FALSE);
  obxGetLastError();
  obxSetLoggingEnabled(NULL, OBX_TRUE);
  if (obxGetLastError()[0] != '\0') return 1;
  return fprintf(stderr, "the host still %s\n", "writes") < 0;
}
