#include "platform/text_conversion.h"

#include <windows.h>

#include <climits>

namespace OBX::platform {
namespace {

// The conversion functions count in int.
bool FitsInt(size_t size) { return size <= INT_MAX / 4; }

}  // namespace

uint32_t ConvertText(std::string_view utf8, WideString& out) {
  out.clear();
  if (utf8.empty()) return 0;
  if (!FitsInt(utf8.size())) return ERROR_ARITHMETIC_OVERFLOW;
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
  if (!FitsInt(utf16.size())) return ERROR_ARITHMETIC_OVERFLOW;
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
