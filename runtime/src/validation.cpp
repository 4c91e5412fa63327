#include "validation.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>

namespace pelora {
namespace {

// A shape costs a few bytes in the file, whatever it asks for. These bound what a model can take
// from its host, and keep every product of dimensions below far from overflow.
constexpr size_t kMaxTensorBytes = size_t{256} << 20;
constexpr uint64_t kMaxMultiplications = uint64_t{1} << 34;
// Any number of layers may read one tensor, and each of them walks its shape.
constexpr size_t kMaxRank = 32;

bool IsScale(float scale) { return std::isfinite(scale) && scale > 0; }

void CheckTensors(const std::vector<ScaledTensor>& tensors) {
  size_t bytes_left = kMaxTensorBytes;
  for (const ScaledTensor& tensor : tensors) {
    Require(tensor.shape().size() <= kMaxRank);
    const size_t size = ByteSize(tensor).value_or(SIZE_MAX);
    Require(size <= bytes_left && IsScale(tensor.scale()));
    bytes_left -= size;
  }
}

// Callers tell inputs, and outputs, apart by their names.
void CheckPorts(const Program& program, const std::vector<uint32_t>& ports) {
  std::set<std::string_view> names;
  for (const uint32_t index : ports) {
    Require(index < program.tensors.size());
    const std::string& name = program.tensors[index].name();
    Require(!name.empty() && names.insert(name).second);
  }
}

void CheckDataFlow(const Program& program) {
  enum class Writer : uint8_t { kNobody, kCaller, kLayer };
  std::vector<Writer> writers(program.tensors.size(), Writer::kNobody);
  for (const uint32_t input : program.inputs) writers[input] = Writer::kCaller;
  for (const Layer& layer : program.layers) {
    Require(layer.input < writers.size() && writers[layer.input] != Writer::kNobody);
    Require(layer.output < writers.size() && writers[layer.output] == Writer::kNobody);
    writers[layer.output] = Writer::kLayer;
  }
  for (const uint32_t output : program.outputs) Require(writers[output] == Writer::kLayer);
  for (const Writer writer : writers) Require(writer != Writer::kNobody);
}

Nhwc RequireNhwc(const ScaledTensor& tensor) {
  Require(tensor.shape().size() == 4);
  return Nhwc(tensor);
}

bool IsInt8(qel::DataType type) { return IsSignedInteger(type) && type.bit_width == 8; }

bool SlidesTo(size_t input, uint32_t kernel, uint32_t stride, size_t output) {
  return kernel >= 1 && kernel <= input && stride >= 1 && (input - kernel) / stride + 1 == output;
}

// No input, however extreme, may take a sum or a part of one out of 32 bits.
void CheckSumsFit(const Convolution& conv, size_t filter_size) {
  const int8_t* weight = conv.weights.data();
  for (const int64_t bias : conv.bias) {
    int64_t bound = std::abs(bias);
    for (size_t i = 0; i < filter_size; ++i) bound += int64_t{128} * std::abs(*weight++);
    Require(bound <= INT32_MAX);
  }
}

// Each CheckLayer returns the multiplications that the layer makes in a job.
uint64_t CheckLayer(const Pad& pad, const ScaledTensor& input, const ScaledTensor& output) {
  const Nhwc in = RequireNhwc(input);
  const Nhwc out = RequireNhwc(output);
  Require(input.data_type() == output.data_type());
  Require(out.images == in.images && out.channels == in.channels);
  Require(out.height == uint64_t{in.height} + pad.top + pad.bottom);
  Require(out.width == uint64_t{in.width} + pad.left + pad.right);
  return 0;
}

uint64_t CheckLayer(const Convolution& conv, const ScaledTensor& input,
                    const ScaledTensor& output) {
  const Nhwc in = RequireNhwc(input);
  const Nhwc out = RequireNhwc(output);
  Require(IsInt8(input.data_type()) && IsInt8(output.data_type()) && IsScale(conv.weight_scale));
  Require(out.images == in.images && out.channels == conv.bias.size());
  Require(SlidesTo(in.height, conv.kernel_height, conv.stride_y, out.height));
  Require(SlidesTo(in.width, conv.kernel_width, conv.stride_x, out.width));
  const size_t filter_size = in.channels * conv.kernel_height * conv.kernel_width;
  Require(conv.weights.size() == uint64_t{filter_size} * out.channels);
  CheckSumsFit(conv, filter_size);
  return uint64_t{conv.weights.size()} * out.images * out.height * out.width;
}

uint64_t CheckLayer(const Copy&, const ScaledTensor& input, const ScaledTensor& output) {
  Require(input.data_type() == output.data_type() && ByteSize(input) == ByteSize(output));
  return 0;
}

void CheckLayers(const Program& program) {
  uint64_t multiplications = 0;
  for (const Layer& layer : program.layers) {
    const ScaledTensor& input = program.tensors[layer.input];
    const ScaledTensor& output = program.tensors[layer.output];
    multiplications +=
        std::visit([&](const auto& operation) { return CheckLayer(operation, input, output); },
                   layer.operation);
    Require(multiplications <= kMaxMultiplications);
  }
}

}  // namespace

void Validate(const Program& program) {
  // Each step relies on those before it.
  CheckTensors(program.tensors);
  CheckPorts(program, program.inputs);
  CheckPorts(program, program.outputs);
  CheckDataFlow(program);
  CheckLayers(program);
}

}  // namespace pelora
