#pragma once

#include <string>
#include <string_view>

#include "platform/text_conversion.h"

namespace OBX {

// Both are strict, and fail with OBX_ERROR_INTERNAL.
WideString Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(WideStringView text);

}  // namespace OBX
