#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace OBX::test {

// A file of the given name and content, in a directory of its own that is removed with it.
class TempFile {
 public:
  TempFile(WideStringView name, std::string_view content)
      : directory_(std::filesystem::temp_directory_path() /
                   ("ombrix-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directory(directory_);
    const std::filesystem::path path = directory_ / platform::ToNativePath(name);
    std::ofstream(path, std::ios::binary) << content;
    path_ = path.string<PathChar>();
  }

  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  ~TempFile() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  const PathChar* Path() const { return path_.c_str(); }

 private:
  std::filesystem::path directory_;
  WideString path_;
};

}  // namespace OBX::test
