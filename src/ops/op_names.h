#pragma once

#include "diagnostics/text_stream.h"
#include "ombrix.h"

namespace OBX {

// Writes a built-in name, else the name that the type is registered under now, else the number.
TextStream& PrintOpType(TextStream& out, OpType type);

inline TextStream& operator<<(TextStream& out, OpType type) { return PrintOpType(out, type); }

}  // namespace OBX
