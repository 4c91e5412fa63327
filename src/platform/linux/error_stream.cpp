#include "platform/error_stream.h"

#include <unistd.h>

#include <string>

#include "platform/linux/write_all.h"

namespace OBX::platform {

void WriteErrorStream(WideStringView text) {
  std::string utf8;
  if (ConvertText(text, utf8) == 0) WriteErrorStream(utf8);
}

// Straight to the descriptor: the first use of `stderr` fixes it as wide or narrow for the whole
// process, after which the host's calls of the other sort fail.
void WriteErrorStream(std::string_view bytes) { WriteAll(STDERR_FILENO, bytes); }

}  // namespace OBX::platform
