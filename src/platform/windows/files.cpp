#include "platform/files.h"

#include <windows.h>

#include <locale.h>

#include <system_error>

namespace OBX::platform {
namespace {

// The name after the root name (a drive such as "C:") and the last separator, up to any ':',
// after which comes the name of an alternate data stream.
std::wstring_view FileName(std::wstring_view path) {
  if (path.size() >= 2 && path[1] == L':') path.remove_prefix(2);
  const size_t separator = path.find_last_of(L"\\/");
  if (separator != std::wstring_view::npos) path.remove_prefix(separator + 1);
  return path.substr(0, path.find(L':'));
}

// The code page in which the C runtime and the file functions spell narrow names. By number, not
// as CP_ACP: the ANSI code page may be UTF-8, which takes other flags.
UINT FileSystemCodePage() {
  if (___lc_codepage_func() == CP_UTF8) return CP_UTF8;
  return ::AreFileApisANSI() ? ::GetACP() : ::GetOEMCP();
}

// Throws if a character has no exact equivalent in that code page.
void CheckNarrowSpelling(std::wstring_view text) {
  if (text.empty()) return;
  const UINT code_page = FileSystemCodePage();
  const bool utf8 = code_page == CP_UTF8;
  BOOL substituted = FALSE;
  const int size = ::WideCharToMultiByte(
      code_page, utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS, text.data(),
      static_cast<int>(text.size()), nullptr, 0, nullptr, utf8 ? nullptr : &substituted);
  if (size == 0)
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category());
  if (substituted) throw std::system_error(ERROR_NO_UNICODE_TRANSLATION, std::system_category());
}

}  // namespace

std::filesystem::path ToNativePath(WideStringView path) { return std::wstring(path); }

std::filesystem::path GetExtension(const std::filesystem::path& path) {
  const std::wstring_view name = FileName(path.native());
  std::wstring_view extension;
  if (name.size() > 1 && name != L"..") {
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring_view::npos && dot != 0) extension = name.substr(dot);
    if (name.back() == L'.') extension = L".";
  }
  CheckNarrowSpelling(extension);
  return std::wstring(extension);
}

}  // namespace OBX::platform
