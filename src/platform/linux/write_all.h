#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace OBX::platform {

// One write, unless the kernel takes only a part or a signal interrupts it. Gives up on an error.
inline void WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace OBX::platform
