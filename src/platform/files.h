#pragma once

#include <filesystem>
#include <fstream>

#include "platform/text_conversion.h"

namespace OBX::platform {

// The file that a UTF-16 path names, whatever the locale. Empty if the system cannot spell it.
std::filesystem::path ToNativePath(WideStringView path);

// The extension of the file's name, with its dot, by the system's rules for paths. Throws
// std::system_error if the extension has no spelling in the narrow text of the system's file names.
std::filesystem::path GetExtension(const std::filesystem::path& path);

// The stream is in a failed state if the file cannot be opened.
inline std::ifstream OpenFile(WideStringView path) {
  return std::ifstream(ToNativePath(path), std::ios::binary);
}

}  // namespace OBX::platform
