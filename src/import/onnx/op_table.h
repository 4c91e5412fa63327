#pragma once

#include <string_view>

#include "import/onnx/converters/converters.h"
#include "ombrix.h"

namespace OBX {

struct OnnxOpRow {
  std::string_view op_type;
  OnnxConverter* convert;
  OpType type;  // What the node becomes, unless its converter finds otherwise.
};

// Null for an operator that has no converter. A node's domain plays no part.
const OnnxOpRow* FindOnnxOp(std::string_view op_type);

}  // namespace OBX
