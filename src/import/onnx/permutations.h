// The two values of a Transpose's "perm" that a change of layout can stand for.
#pragma once

#include <cstdint>

namespace OBX {

inline constexpr uint8_t kNhwcToNchw[] = {0, 3, 1, 2};
inline constexpr uint8_t kNchwToNhwc[] = {0, 2, 3, 1};

}  // namespace OBX
