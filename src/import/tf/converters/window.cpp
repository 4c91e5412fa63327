// Convolutions and poolings.
#include "diagnostics/checks.h"
#include "import/tf/converters/converters.h"
#include "import/tf/tf_values.h"
#include "ops/layouts.h"

namespace OBX::tf {
namespace {

// Two neighbouring entries of a list attribute.
HeightWidth ReadPair(const TfImporter& importer, const char* name, size_t position) {
  const std::vector<int32_t> values = ReadTfIntList(importer.GetAttribute(name));
  // The second value read is at position + 1, so the list needs position + 2 entries. For NHWC
  // strides of {1, 2, 3, 1}, position 1 gives height 2 and width 3.
  if (values.size() < position + 2) {
    throw Exception(OBX_ERROR_INTERNAL) << "Too few values in " << name << ": " << values.size()
                                        << ", expected at least: " << position + 2;
  }
  return {values[position], values[position + 1]};
}

// Where the height stands in a list with an entry for each axis. The width follows it.
size_t GetHeightAxis(const TfImporter& importer) {
  const tensorflow::AttrValue* format = importer.FindAttribute("data_format");
  // An absent format counts as NHWC, TensorFlow's default, and so does every value but NCHW.
  return format != nullptr && format->s() == "NCHW" ? 2 : 1;
}

HeightWidth ReadSpatialPair(const TfImporter& importer, const char* name) {
  return ReadPair(importer, name, GetHeightAxis(importer));
}

void ReadExplicitPads(const TfImporter& importer, auto& window) {
  // The padding type must be set before this call. Other padding types leave here, so that they do
  // not need the explicit_paddings attribute.
  if (window.padding_type != OBX_PADDING_EXPLICIT) return;
  const Layout layout = ParseTfDataFormat(importer.GetAttribute("data_format").s());
  const std::vector<int32_t> pads = ReadTfIntList(importer.GetAttribute("explicit_paddings"));
  CheckEqual(pads.size(), 2 * GetLayoutInfo(layout).rank, "explicit_paddings",
             OBX_ERROR_BAD_PARAMETER);
  // Each axis has a pair of pads, before and after, so the index is doubled. NHWC pads of {0, 0,
  // 1, 2, 3, 4, 0, 0} give pads_begin {1, 3} and pads_end {2, 4}.
  const size_t height = 2 * GetHeightAxis(importer);
  window.pads_begin = {pads[height], pads[height + 2]};
  window.pads_end = {pads[height + 1], pads[height + 3]};
}

ConvOpDesc ReadConv(const TfImporter& importer, OperationHandle input, OperationHandle weights) {
  ConvOpDesc conv{};
  conv.input = input;
  conv.weights = weights;
  conv.padding_type = ParseTfPadding(importer.GetAttribute("padding").s());
  conv.strides = ReadSpatialPair(importer, "strides");
  // Without the attribute the dilations stay as `conv{}` made them.
  if (importer.FindAttribute("dilations") != nullptr) {
    conv.dilations = ReadSpatialPair(importer, "dilations");
  }
  ReadExplicitPads(importer, conv);
  // Depthwise nodes come this way too, and are told apart by their operation type.
  conv.groups = 1;
  return conv;
}

}  // namespace

void ConvertConv2D(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(2);
  importer.AddOperation(type, {.conv = ReadConv(importer, inputs[0], inputs[1])});
}

// The inputs are the output's sizes, which are not used, the filter and the data.
void ConvertConv2DBackpropInput(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(3);
  ConvOpDesc conv = ReadConv(importer, inputs[2], inputs[1]);
  if (importer.FindAttribute("output_shape") != nullptr) {
    // This attribute is read from its first entry, whatever the data format, as a plain height and
    // width.
    conv.output_shape = ReadPair(importer, "output_shape", 0);
  }
  importer.AddOperation(type, {.conv = conv});
}

void ConvertPool(TfImporter& importer, OpType type) {
  PoolOpDesc pool{};
  pool.input = importer.ResolveHandles(1)[0];
  pool.kernel_size = ReadSpatialPair(importer, "ksize");
  pool.strides = ReadSpatialPair(importer, "strides");
  pool.padding_type = ParseTfPadding(importer.GetAttribute("padding").s());
  ReadExplicitPads(importer, pool);
  importer.AddOperation(type, {.pool = pool});
}

}  // namespace OBX::tf
