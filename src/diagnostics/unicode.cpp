#include "diagnostics/unicode.h"

#include "diagnostics/exception.h"

namespace OBX {
namespace {

template <typename To, typename From>
To Convert(From text, const char* direction) {
  To converted;
  if (const uint32_t error = platform::ConvertText(text, converted); error != 0) {
    throw Exception(OBX_ERROR_INTERNAL)
        << "Failed to convert " << direction << ", error: " << error;
  }
  return converted;
}

}  // namespace

WideString Utf8ToUtf16(std::string_view text) {
  return Convert<WideString>(text, "UTF-8 to UTF-16");
}

std::string Utf16ToUtf8(WideStringView text) {
  return Convert<std::string>(text, "UTF-16 to UTF-8");
}

}  // namespace OBX
