// Convolutions and poolings.
#include <string_view>

#include "import/onnx/converters/converters.h"
#include "ops/layouts.h"

namespace OBX {
namespace {

using onnx::AttributeProto;
using onnx::NodeProto;

// The two values from `first` on. The creators take them as unsigned again, so none is lost.
HeightWidth ToPair(const AttributeProto& attribute, size_t first = 0) {
  const std::vector<uint32_t> values = ToUint32Vector(attribute);
  // Values beyond the pair are allowed and ignored, so a pads list of four can be read in two
  // calls: [1, 2, 3, 4] gives {1, 2} from 0 and {3, 4} from 2.
  if (values.size() < first + 2) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "Too few values in attribute " << attribute.name() << ": [" << Join(values) << "]";
  }
  return {static_cast<int32_t>(values[first]), static_cast<int32_t>(values[first + 1])};
}

// An absent attribute is no error and gives an empty pair, whereas a present one that is too short
// makes ToPair throw.
HeightWidth GetPair(const NodeProto& node, std::string_view name, size_t first = 0) {
  const AttributeProto* attribute = FindAttribute(node, name);
  return attribute != nullptr ? ToPair(*attribute, first) : HeightWidth{};
}

// An absent auto_pad means the same as "NOTSET", the ONNX default: the pads attribute decides.
PaddingType ParsePaddingType(std::string_view auto_pad) {
  if (auto_pad.empty() || auto_pad == "NOTSET") return OBX_PADDING_EXPLICIT;
  if (auto_pad == "VALID") return OBX_PADDING_VALID;
  if (auto_pad == "SAME_UPPER") return OBX_PADDING_SAME_UPPER;
  if (auto_pad == "SAME_LOWER") return OBX_PADDING_SAME_LOWER;
  throw Exception(OBX_ERROR_INTERNAL) << "Unknown padding: " << auto_pad;
}

// Fills the padding fields, which the two families' blocks name alike.
void ParsePadding(const NodeProto& node, Layout layout, auto& window) {
  window.padding_type = ParsePaddingType(GetString(node, "auto_pad"));
  // In the other modes the pads attribute is not read, and the window's pads keep the values they
  // had.
  if (window.padding_type != OBX_PADDING_EXPLICIT) return;
  const size_t spatial_dims = GetLayoutInfo(layout).spatial_dims;
  // With a single spatial axis the pair of begins would already take in an end, so such layouts
  // are refused.
  if (spatial_dims < 2) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "Explicit padding needs two spatial axes, input layout: " << layout;
  }
  window.pads_begin = GetPair(node, "pads");
  // pads holds the begins of all spatial axes before the ends, so the ends start at index
  // spatial_dims, which is 2 for an image.
  window.pads_end = GetPair(node, "pads", spatial_dims);
}

// The convolution bears the node's name, but later nodes get the sum.
void AddBias(OnnxImporter& importer, const GraphNode* conv, const GraphNode* bias) {
  // The suffix keeps the sum's name apart from the convolution's, as both are operations in the
  // graph.
  const std::string name = conv->GetName() + "/BiasAdd";
  OpDesc desc = MakeOpDesc(OBX_OP_BIAS_ADD, name);
  desc.as.bias_add = {conv->GetHandle(), bias->GetHandle()};
  importer.ForwardNode(conv, importer.CreateAndRecord(desc));
}

}  // namespace

void ConvertConv(OnnxImporter& importer, OpDesc& desc) {
  const NodeProto& node = importer.GetNode();
  importer.MaterializeInitializers();
  const std::vector<GraphNode*> inputs = importer.ResolveInputs();
  // Filled in place, so a field that is not set below, such as output_shape for an ordinary
  // convolution, keeps what the description already held.
  ConvOpDesc& conv = desc.as.conv;
  conv.strides = ToPair(RequireAttribute(node, "strides"));
  // The error names the nearest valid count: one input is reported against 2, four against 3.
  if (inputs.size() != 2 && inputs.size() != 3) {
    throw WrongInputCount(OBX_ERROR_BAD_PARAMETER, inputs.size() < 2 ? 2 : 3, node.input());
  }
  conv.input = inputs[0]->GetHandle();
  conv.weights = inputs[1]->GetHandle();
  ParsePadding(node, inputs[0]->GetLayout(), conv);
  conv.dilations = GetPair(node, "dilations");
  // Only a transposed convolution has these two; several output sizes can fit its input, and they
  // settle which one is meant.
  if (desc.op_type == OBX_OP_CONV2D_TRANSPOSE) {
    conv.output_shape = GetPair(node, "output_shape");
    conv.output_padding = GetPair(node, "output_padding");
  }
  conv.groups = GetInt(node, "group", 1);

  const GraphNode* convolution = importer.CreateAndRecord(desc);
  // The convolution's block gets no bias, so a third input becomes an addition of its own. That
  // needs the finished convolution's handle and therefore comes last.
  if (inputs.size() == 3) AddBias(importer, convolution, inputs[2]);
}

void ConvertPool(OnnxImporter& importer, OpDesc& desc) {
  const NodeProto& node = importer.GetNode();
  const GraphNode* input = importer.ResolveOnlyInput();
  // Starts from an empty block, so pads that ParsePadding skips are empty too.
  PoolOpDesc pool{};
  pool.input = input->GetHandle();
  pool.strides = ToPair(RequireAttribute(node, "strides"));
  pool.kernel_size = ToPair(RequireAttribute(node, "kernel_shape"));
  ParsePadding(node, input->GetLayout(), pool);
  pool.ceil_mode = GetInt(node, "ceil_mode", 0);
  pool.dilations = GetPair(node, "dilations");
  desc.as.pool = pool;
  importer.CreateAndRecord(desc);
}

// The window is the whole spatial area, so only the input is set and the rest of the block stays
// empty.
void ConvertGlobalAveragePool(OnnxImporter& importer, OpDesc& desc) {
  desc.as.pool = {};
  desc.as.pool.input = importer.ResolveOnlyInput()->GetHandle();
  importer.CreateAndRecord(desc);
}

}  // namespace OBX
