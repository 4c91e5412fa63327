// What a qmodel computes, as plain data. qmodel.fbs explains the fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "pelora/qel.h"
#include "tensor.h"

namespace pelora {

struct Pad {
  uint32_t top;
  uint32_t bottom;
  uint32_t left;
  uint32_t right;
};

struct Convolution {
  uint32_t kernel_height;
  uint32_t kernel_width;
  std::vector<int8_t> weights;
  float weight_scale;
  std::vector<int32_t> bias;
  uint32_t stride_y;
  uint32_t stride_x;
  bool relu;
};

struct Copy {};

using Operation = std::variant<Pad, Convolution, Copy>;

struct Layer {
  size_t child;  // The root's child that it belongs to.
  uint32_t input;
  uint32_t output;
  Operation operation;
};

struct Program {
  std::vector<ScaledTensor> tensors;
  std::vector<uint32_t> inputs;
  std::vector<uint32_t> outputs;
  std::vector<Layer> layers;  // Of all children, in the order in which they run.
};

}  // namespace pelora
