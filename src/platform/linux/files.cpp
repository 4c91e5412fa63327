/*
 * Turns a UTF-16 path into UTF-8 bytes, and leaves extensions to the standard library's path
 * rules.
 */
#include "platform/files.h"

#include <string>

namespace OBX::platform {

std::filesystem::path ToNativePath(WideStringView path) {
  std::string utf8;
  if (ConvertText(path, utf8) != 0) return {};
  return utf8;
}

std::filesystem::path GetExtension(const std::filesystem::path& path) { return path.extension(); }

}  // namespace OBX::platform
