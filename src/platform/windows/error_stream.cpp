#include "platform/error_stream.h"

#include <iostream>
#include <string>

namespace OBX::platform {

void WriteErrorStream(WideStringView text) {
  std::wcerr << text;
  // The C runtime refuses characters that its locale cannot spell, and a failed stream would
  // write nothing more.
  std::wcerr.clear();
}

void WriteErrorStream(std::string_view bytes) {
  WideString text;
  if (ConvertText(bytes, text) == 0) WriteErrorStream(text);
}

}  // namespace OBX::platform
