/* A C99 program on the shared library, which writes to its own error stream before and after the
 * library does. CTest judges it by all that it writes, not by its exit code. */
#include <stdio.h>

#include "ombrix.h"

int main(void) {
  const char* error;
  fputs("the host writes\n", stderr);
  obxSetLoggingEnabled(NULL, OBX_FALSE);
  obxReleaseGraph(NULL); /* Fails without a line. */
  obxSetLoggingEnabled(NULL, OBX_TRUE);
  error = obxGetLastError();
  return fprintf(stderr, "and still writes: %s\n", error) < 0;
}
