#include "platform/error_stream.h"

#include <iostream>
#include <string>

namespace OBX::platform {

// Through the stream's buffer, which says how much of the text it took, and whatever the stream's
// state: a failed stream writes nothing more, and the failure may be the host's.
void WriteErrorStream(WideStringView text) {
  std::wstreambuf* buffer = std::wcerr.rdbuf();
  if (buffer == nullptr) return;
  if (std::wostream* tied = std::wcerr.tie()) tied->flush();
  const auto size = static_cast<std::streamsize>(text.size());
  const std::streamsize written = buffer->sputn(text.data(), size);
  // The C runtime refuses a character that its locale cannot spell, after it has written those
  // before it. Ending that line keeps the next one whole.
  if (written > 0 && written < size) buffer->sputc(L'\n');
  buffer->pubsync();
}

// Not the narrow stream: a host may have switched the error stream to UTF-16, and the C runtime
// then takes only wide characters.
void WriteErrorStream(std::string_view bytes) {
  WideString text;
  if (ConvertText(bytes, text) == 0) WriteErrorStream(text);
}

}  // namespace OBX::platform
