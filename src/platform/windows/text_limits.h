#pragma once

#include <climits>
#include <cstddef>

namespace OBX::platform {

// The system's conversions count in int, the output buffer too, which is sized at two UTF-16 units
// for each byte of UTF-8 and at four bytes for each UTF-16 unit.
constexpr bool CanConvertUtf8(size_t bytes) { return bytes <= INT_MAX / 2; }
constexpr bool CanConvertUtf16(size_t units) { return units <= INT_MAX / 4; }

}  // namespace OBX::platform
