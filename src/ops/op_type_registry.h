// The application's own operation types, for the whole process. Nothing here is locked: callers
// must not register or unregister a type while another thread uses the registry.
#pragma once

#include <string>
#include <string_view>

#include "ombrix.h"

namespace OBX {

OpType RegisterGraphOpType(const GraphOpTypeSpec* spec);
void UnregisterGraphOpType(OpType type);

bool IsGraphOpType(OpType type);

// Fails for a type that is not registered.
const GraphOpTypeSpec& GetGraphOpType(OpType type);

// 0 for a name that is not registered.
OpType FindGraphOpType(std::string_view name);

// Empty for a type that is not registered.
std::string GetGraphOpTypeName(OpType type);

}  // namespace OBX
