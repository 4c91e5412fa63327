#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ombrix.h"

namespace OBX {

using WideString = std::basic_string<PathChar>;
using WideStringView = std::basic_string_view<PathChar>;

namespace platform {

// Strict conversions: what is not valid fails and is never replaced. Both return 0, or the
// operating system's error code, in which case `out` is unspecified.
[[nodiscard]] uint32_t ConvertText(std::string_view utf8, WideString& out);
[[nodiscard]] uint32_t ConvertText(WideStringView utf16, std::string& out);

}  // namespace platform
}  // namespace OBX
