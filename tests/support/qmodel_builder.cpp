/*
 * Turns the plain model structs into FlatBuffers bytes, and computes what a padded convolution
 * should give. Serialize works from the leaves up: operations and attribute values are written
 * first, then layers, children and the root, because a FlatBufferBuilder cannot start one table
 * inside another. The sample nets and the reference share PaddedShape and OutputShape, so the
 * tensor shapes in the model agree with the order and number of reference results.
 */
#include "support/qmodel_builder.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "qmodel_generated.h"

namespace qtest {
namespace {

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;

Offset<qmodel::Pad> Write(FlatBufferBuilder& out, const Pad& pad) {
  return qmodel::CreatePad(out, pad.top, pad.bottom, pad.left, pad.right);
}

Offset<qmodel::Convolution> Write(FlatBufferBuilder& out, const Convolution& conv) {
  return qmodel::CreateConvolutionDirect(out, conv.kernel_height, conv.kernel_width, &conv.weights,
                                         conv.weight_scale, &conv.bias, conv.stride_y,
                                         conv.stride_x, conv.relu);
}

Offset<qmodel::Copy> Write(FlatBufferBuilder& out, const Copy&) { return qmodel::CreateCopy(out); }

Offset<qmodel::Text> Write(FlatBufferBuilder& out, const std::string& text) {
  return qmodel::CreateText(out, out.CreateString(text));
}

Offset<qmodel::Integer> Write(FlatBufferBuilder& out, int32_t number) {
  return qmodel::CreateInteger(out, number);
}

// The union's tag comes from the operation's own table type, so tag and content cannot disagree.
template <typename T>
Offset<qmodel::Layer> WriteLayer(FlatBufferBuilder& out, const Layer& layer, Offset<T> operation) {
  return qmodel::CreateLayer(out, layer.input, layer.output, qmodel::OperationTraits<T>::enum_value,
                             operation.Union());
}

template <typename T>
Offset<qmodel::Attribute> WriteAttribute(FlatBufferBuilder& out, const std::string& name,
                                         Offset<T> value) {
  return qmodel::CreateAttribute(out, out.CreateString(name), qmodel::ValueTraits<T>::enum_value,
                                 value.Union());
}

Offset<qmodel::Child> WriteChild(FlatBufferBuilder& out, const Child& child) {
  std::vector<Offset<qmodel::Attribute>> attributes;
  // std::visit picks the Write overload for the alternative held: text becomes a Text table, a
  // number an Integer table.
  for (const auto& entry : child.attributes) {
    attributes.push_back(std::visit(
        [&](const auto& value) { return WriteAttribute(out, entry.first, Write(out, value)); },
        entry.second));
  }
  std::vector<Offset<qmodel::Layer>> layers;
  for (const Layer& layer : child.layers) {
    layers.push_back(std::visit(
        [&](const auto& operation) { return WriteLayer(out, layer, Write(out, operation)); },
        layer.operation));
  }
  return qmodel::CreateChildDirect(out, child.name.c_str(), &attributes, &layers);
}

Offset<qmodel::Root> WriteRoot(FlatBufferBuilder& out, const Model& model) {
  std::vector<Offset<qmodel::Tensor>> tensors;
  for (const Tensor& tensor : model.tensors) {
    const auto name = out.CreateString(tensor.name);
    // The kind is cast unchecked, so a test can write a value that the schema's enum lacks.
    tensors.push_back(qmodel::CreateTensor(out, name, out.CreateVector(tensor.shape),
                                           static_cast<qmodel::Kind>(tensor.type.kind),
                                           tensor.type.bit_width, tensor.scale));
  }
  std::vector<Offset<qmodel::Child>> children;
  for (const Child& child : model.children) children.push_back(WriteChild(out, child));
  return qmodel::CreateRootDirect(out, "root", &tensors, &model.inputs, &model.outputs, &children);
}

std::vector<int32_t> PaddedShape(const PadConv& net) {
  std::vector<int32_t> shape = net.input_shape;
  shape[1] += static_cast<int32_t>(net.pad.top + net.pad.bottom);
  shape[2] += static_cast<int32_t>(net.pad.left + net.pad.right);
  return shape;
}

// Counts the places where the kernel fits: a padded height of 6 with kernel 3 and stride 2 gives
// (6 - 3) / 2 + 1 = 2. The number of output channels is the number of biases.
std::vector<int32_t> OutputShape(const PadConv& net) {
  const auto positions = [](int32_t size, int64_t kernel, int64_t stride) {
    return static_cast<int32_t>((size - kernel) / stride + 1);
  };
  const std::vector<int32_t> padded = PaddedShape(net);
  return {padded[0], positions(padded[1], net.conv.kernel_height, net.conv.stride_y),
          positions(padded[2], net.conv.kernel_width, net.conv.stride_x),
          static_cast<int32_t>(net.conv.bias.size())};
}

// One output value: the bias plus the weighted inputs under the kernel, in 64-bit integers,
// rescaled to int8 only at the end.
int8_t ReferenceElement(const PadConv& net, const std::vector<int8_t>& input, int64_t image,
                        int64_t out_y, int64_t out_x, size_t filter) {
  const Convolution& conv = net.conv;
  const int64_t height = net.input_shape[1], width = net.input_shape[2];
  const int64_t channels = net.input_shape[3];
  int64_t sum = conv.bias[filter];
  // Each filter's weights are contiguous. With a 3x3 kernel and 3 input channels a filter has 27,
  // so filter 2 starts at 54.
  size_t weight = filter * (conv.weights.size() / conv.bias.size());
  for (int64_t row = 0; row < conv.kernel_height; ++row) {
    for (int64_t column = 0; column < conv.kernel_width; ++column) {
      // The kernel moves over the padded image; taking off the top and left padding gives input
      // coordinates, which are negative inside that padding. The sums are signed for this reason.
      const int64_t y = out_y * conv.stride_y + row - net.pad.top;
      const int64_t x = out_x * conv.stride_x + column - net.pad.left;
      for (int64_t channel = 0; channel < channels; ++channel, ++weight) {
        // Padding counts as zero. The loop header still advances `weight`, so later inputs meet
        // their own weights.
        if (y < 0 || y >= height || x < 0 || x >= width) continue;
        const int64_t index = ((image * height + y) * width + x) * channels + channel;
        sum += int64_t{input.at(static_cast<size_t>(index))} * conv.weights.at(weight);
      }
    }
  }
  // The sum is in units of input scale times weight scale. With scales 1/64, 1/192 and 1/32 the
  // factor is 1/384, so a sum of 1000 gives 2.6, rounded to 3.
  const double rescale = double{net.input_scale} * conv.weight_scale / net.output_scale;
  const double value = std::round(static_cast<double>(sum) * rescale);
  // Clamping comes before the cast, as a value outside int8 would not convert meaningfully. ReLU
  // only raises the lower bound to 0.
  return static_cast<int8_t>(std::clamp(value, conv.relu ? 0.0 : -128.0, 127.0));
}

}  // namespace

std::vector<uint8_t> Serialize(const Model& model) {
  FlatBufferBuilder out;
  // Without a root the offset is null, and FlatBuffers then leaves the field out.
  const auto root = model.has_root ? WriteRoot(out, model) : Offset<qmodel::Root>();
  qmodel::FinishModelBuffer(out, qmodel::CreateModel(out, root));
  // The bytes are copied because the builder frees its buffer on return.
  return {out.GetBufferPointer(), out.GetBufferPointer() + out.GetSize()};
}

void AddCopy(Model& model, const Tensor& input, const std::string& output_name) {
  // Taken before the tensors are added, so repeated calls chain up: the first copy uses tensors 0
  // and 1, the second 2 and 3.
  const auto index = static_cast<uint32_t>(model.tensors.size());
  const Tensor output{output_name, input.shape, input.type, input.scale};
  model.tensors.push_back(input);
  model.tensors.push_back(output);
  model.inputs.push_back(index);
  model.outputs.push_back(index + 1);
  model.children.push_back({"subgraph_" + output.name, {{"device", "HVU"}}, {{index, index + 1}}});
}

Model CopyModel(Type type, const std::vector<int32_t>& shape, float scale) {
  Model model;
  AddCopy(model, {"input", shape, type, scale}, "output");
  return model;
}

PadConv SamplePadConv(const std::vector<int32_t>& input_shape, uint32_t output_channels) {
  const size_t filter_size = 9 * static_cast<size_t>(input_shape[3]);
  Convolution conv{.kernel_height = 3, .kernel_width = 3};
  conv.weights = SampleValues(filter_size * output_channels, 2);
  // A sum of n random products grows roughly with the square root of n, so dividing by it keeps
  // the spread of results similar for any number of input channels.
  conv.weight_scale = 1 / (64 * std::sqrt(static_cast<float>(filter_size)));
  // Seeds 2 and 3 keep weights and biases from repeating the values of an input made with the
  // default seed 1.
  for (const int8_t value : SampleValues(output_channels, 3)) conv.bias.push_back(value * 50);
  return {input_shape, 1.0f / 64, 1.0f / 32, {1, 1, 1, 1}, conv};
}

Model PadConvModel(const PadConv& net) {
  // These indices, and those in the layers below, follow the order in which the tensors are
  // pushed.
  Model model{.inputs = {0}, .outputs = {2}};
  model.tensors.push_back({"input", net.input_shape, kInt8, net.input_scale});
  // Padding does not rescale, so this tensor keeps the input's scale.
  model.tensors.push_back({"padded", PaddedShape(net), kInt8, net.input_scale});
  model.tensors.push_back({"output", OutputShape(net), kInt8, net.output_scale});
  model.children.push_back({"subgraph_pad", {{"device", "CPU"}}, {{0, 1, net.pad}}});
  model.children.push_back({"subgraph_conv", {{"device", "HVU"}}, {{1, 2, net.conv}}});
  return model;
}

// The loops run image, row, column, channel, so the results lie in NHWC order.
std::vector<int8_t> ReferencePadConv(const PadConv& net, const std::vector<int8_t>& input) {
  const std::vector<int32_t> shape = OutputShape(net);
  std::vector<int8_t> output;
  for (int32_t image = 0; image < shape[0]; ++image) {
    for (int32_t y = 0; y < shape[1]; ++y) {
      for (int32_t x = 0; x < shape[2]; ++x) {
        for (size_t filter = 0; filter < net.conv.bias.size(); ++filter) {
          output.push_back(ReferenceElement(net, input, image, y, x, filter));
        }
      }
    }
  }
  return output;
}

size_t ElementCount(const std::vector<int32_t>& shape) {
  // Starting from 1 makes an empty shape, a scalar, count as one element; a zero dimension gives
  // 0.
  size_t count = 1;
  for (const int32_t dimension : shape) count *= static_cast<size_t>(dimension);
  return count;
}

std::vector<int8_t> SampleValues(size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<int8_t> values(count);
  // The standard fixes the output of mt19937 but not of its distributions, so the low byte is used
  // directly: 200 becomes -56.
  for (int8_t& value : values) value = static_cast<int8_t>(random());
  return values;
}

}  // namespace qtest
