#include "platform/text_conversion.h"

#include <windows.h>

#include "platform/windows/text_limits.h"

namespace OBX::platform {

uint32_t ConvertText(std::string_view utf8, WideString& out) {
  out.clear();
  if (utf8.empty()) return 0;
  if (!CanConvertUtf8(utf8.size())) return ERROR_ARITHMETIC_OVERFLOW;
  const int size = static_cast<int>(utf8.size());
  out.resize(utf8.size() * 2);
  const int written = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size,
                                            out.data(), static_cast<int>(out.size()));
  if (written == 0) return ::GetLastError();
  out.resize(static_cast<size_t>(written));
  return 0;
}

uint32_t ConvertText(WideStringView utf16, std::string& out) {
  out.clear();
  if (utf16.empty()) return 0;
  if (!CanConvertUtf16(utf16.size())) return ERROR_ARITHMETIC_OVERFLOW;
  const int size = static_cast<int>(utf16.size());
  out.resize(utf16.size() * 4);
  const int written =
      ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), size, out.data(),
                            static_cast<int>(out.size()), nullptr, nullptr);
  if (written == 0) return ::GetLastError();
  out.resize(static_cast<size_t>(written));
  return 0;
}

}  // namespace OBX::platform
