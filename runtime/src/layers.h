#pragma once

#include <cstdint>
#include <span>

#include "program.h"

namespace pelora {

struct Operand {
  const ScaledTensor& tensor;
  std::span<int8_t> bytes;
};

// The operation and its tensors have passed Validate.
void RunLayer(const Operation& operation, const Operand& input, const Operand& output);

}  // namespace pelora
