/*
 * Turns the declared inputs of an ONNX graph into Placeholders with a data type, a layout and
 * dimensions. One default layout is chosen for the whole graph from its Transpose nodes, and it
 * applies to inputs with four dimensions; for fewer, the rank alone decides. The importer's
 * initializers must be indexed beforehand, because inputs that they supply are left out.
 */
#include "import/onnx/graph_inputs.h"

#include <algorithm>
#include <vector>

#include "diagnostics/checks.h"
#include "import/onnx/permutations.h"
#include "ops/tensor_desc.h"

namespace OBX {
namespace {

// ONNX has no layouts, but a model that transposes something to NCHW was made for NHWC inputs.
Layout ChooseDefaultLayout(const onnx::GraphProto& graph) {
  // A single match anywhere in the graph is enough, and the search stops there.
  const auto transposes_to_nchw = [](const onnx::NodeProto& node) {
    return node.op_type() == "Transpose" &&
           std::ranges::equal(ToUint32Vector(RequireAttribute(node, "perm")), kNhwcToNchw);
  };
  return std::ranges::any_of(graph.node(), transposes_to_nchw) ? OBX_LAYOUT_NHWC : OBX_LAYOUT_NCHW;
}

std::vector<uint32_t> ParseInputShape(const onnx::TensorShapeProto& shape) {
  std::vector<uint32_t> dims;
  for (const onnx::TensorShapeProto::Dimension& dim : shape.dim()) {
    // A dimension must have a number or a symbolic name. A named one becomes 0, so [N, 3, 224,
    // 224] is stored as [0, 3, 224, 224].
    if (!dim.has_dim_value() && !dim.has_dim_param()) {
      throw Exception(OBX_ERROR_BAD_PARAMETER) << "Error parsing input shape";
    }
    dims.push_back(dim.has_dim_value() ? NarrowCast<uint32_t>(dim.dim_value()) : 0);
  }
  return dims;
}

Layout InputLayout(const std::vector<uint32_t>& dims, Layout default_layout) {
  switch (dims.size()) {
    case 0:
      return OBX_LAYOUT_SCALAR;
    case 1:
      return OBX_LAYOUT_C;
    case 2:
      return OBX_LAYOUT_HW;
    case 4:
      return default_layout;
    // Three dimensions, or more than four, have no layout here and are refused.
    default:
      throw Exception(OBX_ERROR_NOT_IMPLEMENTED) << "Unknown layout, shape: (" << Join(dims) << ")";
  }
}

TensorInfo InputInfo(const onnx::TypeProto::Tensor& type, Layout default_layout) {
  const std::vector<uint32_t> dims = ParseInputShape(type.shape());
  const Layout layout = InputLayout(dims, default_layout);
  return MakeTensorInfo(OnnxDataType(type.elem_type()), layout, dims);
}

}  // namespace

void PrepareGraphInputs(OnnxImporter& importer, const onnx::GraphProto& graph) {
  std::vector<const onnx::ValueInfoProto*> real_inputs;
  for (const onnx::ValueInfoProto& input : graph.input()) {
    // ONNX models may list their initializers among the inputs too; those become Consts when a
    // node uses them.
    if (!importer.GetInitializers().Has(input.name())) real_inputs.push_back(&input);
  }
  if (real_inputs.empty()) return;

  const Layout default_layout = ChooseDefaultLayout(graph);
  for (const onnx::ValueInfoProto* input : real_inputs) {
    importer.AddPlaceholder(input->name(), InputInfo(input->type().tensor_type(), default_layout));
  }
}

}  // namespace OBX
