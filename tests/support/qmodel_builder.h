// Qmodels as plain structs that mirror runtime/qmodel.fbs. Nothing is checked, so a test can start
// from a sound model and spoil one field:
//
//   qtest::Model model = qtest::CopyModel(qtest::kInt8, {1, 4});
//   model.children[0].attributes["device"] = 7;
//   const std::vector<uint8_t> bytes = qtest::Serialize(model);
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace qtest {

struct Type {
  int32_t kind;
  int32_t bit_width;
};

inline constexpr Type kInt8{0, 8}, kInt16{0, 16}, kInt32{0, 32};
inline constexpr Type kUint8{1, 8}, kUint16{1, 16}, kUint32{1, 32};
inline constexpr Type kFloat16{4, 16}, kFloat32{4, 32};
// The runtime carries it, but the library has no data type for it.
inline constexpr Type kFloat8{4, 8};

struct Tensor {
  std::string name;
  std::vector<int32_t> shape;
  Type type = kInt8;
  float scale = 1;
};

struct Pad {
  uint32_t top = 0, bottom = 0, left = 0, right = 0;
};

struct Convolution {
  uint32_t kernel_height = 1, kernel_width = 1;
  std::vector<int8_t> weights{};  // Output channel, row, column, input channel.
  float weight_scale = 1;
  std::vector<int32_t> bias{};  // One per output channel.
  uint32_t stride_y = 1, stride_x = 1;
  bool relu = false;
};

struct Copy {};

struct Layer {
  uint32_t input;
  uint32_t output;
  std::variant<Copy, Pad, Convolution> operation{};
};

struct Child {
  std::string name;
  std::map<std::string, std::variant<std::string, int32_t>> attributes{};
  std::vector<Layer> layers{};
};

// As it is, a sound model with neither inputs nor outputs. Any other stays sound when its outputs
// are cleared.
struct Model {
  bool has_root = true;
  std::vector<Tensor> tensors{};
  std::vector<uint32_t> inputs{};
  std::vector<uint32_t> outputs{};
  std::vector<Child> children{};
};

std::vector<uint8_t> Serialize(const Model& model);

// Adds an input, an output like it, and an "HVU" child that copies the one to the other.
void AddCopy(Model& model, const Tensor& input, const std::string& output_name);

// Copies "input" to "output".
Model CopyModel(Type type, const std::vector<int32_t>& shape, float scale = 1);

struct PadConv {
  std::vector<int32_t> input_shape;  // NHWC.
  float input_scale = 1;
  float output_scale = 1;
  Pad pad{};
  Convolution conv{};
};

// A 3x3 convolution that keeps the image's size. Its weights are arbitrary, and scaled so that
// few results saturate.
PadConv SamplePadConv(const std::vector<int32_t>& input_shape, uint32_t output_channels);

// The tensors "input", "padded" and "output"; a "CPU" child "subgraph_pad" and an "HVU" child.
Model PadConvModel(const PadConv& net);

// What PadConvModel must give, computed in the plainest way and with no code of the runtime's.
std::vector<int8_t> ReferencePadConv(const PadConv& net, const std::vector<int8_t>& input);

size_t ElementCount(const std::vector<int32_t>& shape);

// Values from the whole range, the same on every platform.
std::vector<int8_t> SampleValues(size_t count, uint32_t seed = 1);

}  // namespace qtest
