#pragma once

#include <string_view>

#include "platform/text_conversion.h"

namespace OBX::platform {

// Each writes to the standard error stream in one call, and ignores a failure to do so.
void WriteErrorStream(WideStringView text);
void WriteErrorStream(std::string_view bytes);

}  // namespace OBX::platform
