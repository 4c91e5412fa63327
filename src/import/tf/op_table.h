#pragma once

#include <string_view>

#include "import/tf/converters/converters.h"
#include "ombrix.h"

namespace OBX::tf {

struct TfOp {
  std::string_view name;
  TfConverter* convert;
  OpType type;  // Of the operation that takes the node's name.
};

// Null for a name that the table lacks.
const TfOp* FindTfOp(std::string_view name);

}  // namespace OBX::tf
