// The nodes that bring tensors into a graph, or hold its state.
#include <algorithm>
#include <span>

#include "diagnostics/logging.h"
#include "diagnostics/printers.h"
#include "import/tf/const_data.h"
#include "import/tf/converters/converters.h"
#include "import/tf/tf_values.h"
#include "ops/params.h"
#include "ops/tensor_desc.h"

namespace OBX::tf {
namespace {

// No message holds this many bytes, and a short list of values must not ask for more.
constexpr uint64_t kConstSizeLimit = uint64_t{1} << 31;

Layout GetLayoutForShape(const std::vector<uint32_t>& dims) {
  const Layout layout = FindLayoutForRank(dims.size());
  if (layout == OBX_LAYOUT_UNDEFINED) {
    throw Exception(OBX_ERROR_INTERNAL) << "Unknown data layout, shape: " << Join(dims);
  }
  return layout;
}

// The node's own shape wins over the _output_shapes list, of which the first entry is used. With
// neither present, the failure names _output_shapes.
const tensorflow::TensorShapeProto& GetPlaceholderShape(const TfImporter& importer) {
  if (const tensorflow::AttrValue* shape = importer.FindAttribute("shape")) return shape->shape();
  const auto& shapes = importer.GetAttribute("_output_shapes").list().shape();
  if (shapes.empty()) throw Exception(OBX_ERROR_INTERNAL) << "_output_shapes has no shape";
  return shapes[0];
}

TensorInfo ReadConstInfo(const TfImporter& importer, const tensorflow::TensorProto& tensor) {
  const DataType data_type = TfDataType(importer.GetAttribute("dtype").type());
  const DataType tensor_type = TfDataType(tensor.dtype());
  // The type stands in the node and again in its tensor. It decides how the values are read, so
  // the two must agree.
  if (data_type != tensor_type) {
    throw Exception(OBX_ERROR_INTERNAL)
        << "Mismatching data type: " << data_type << " and tensor data type: " << tensor_type;
  }
  const std::vector<uint32_t> dims = ReadTfShape(tensor.tensor_shape());
  const Layout layout = GetLayoutForShape(dims);

  // Four dimensions are a convolution's weights, unless they are a variable's first value.
  const bool is_weights = layout == OBX_LAYOUT_NHWC &&
                          importer.GetNode().name().find("/initial_value") == std::string::npos;
  // Only the layout's label changes, not the order of the dimensions: a shape of 3, 3, 16, 32
  // stays as it is and is taken as height, width, input and output channels.
  return MakeTensorInfo(data_type, is_weights ? OBX_LAYOUT_HWIO : layout, dims);
}

// The listed values fill the shape, and the last one is repeated where they are too few.
template <typename Element>
void AddListedConst(TfImporter& importer, const TensorInfo& info, const auto& listed) {
  uint64_t size = sizeof(Element);
  // Clamping after each factor keeps the product within 64 bits. For a float shape of 65536 by
  // 65536, 4 * 65536 * 65536 is 2^34 and is cut to the limit, which is then refused. A zero
  // dimension brings the size to 0, wherever it stands.
  for (const uint32_t dim : GetDims(info)) size = std::min(size * dim, kConstSizeLimit);
  if (size == kConstSizeLimit) {
    throw Exception(OBX_ERROR_BAD_MODEL) << "Constant is too large: " << info;
  }
  std::vector<Element> elements;
  const size_t count = size / sizeof(Element);
  elements.reserve(count);
  for (const auto value : listed) elements.push_back(static_cast<Element>(value));
  // A shape of 2 by 3 with the values 1, 2 becomes 1, 2, 2, 2, 2, 2. An empty list gives zeros,
  // and a list longer than the shape is cut.
  elements.resize(count, elements.empty() ? Element{} : elements.back());
  importer.AddConst(importer.GetNode().name(), info, std::as_bytes(std::span(elements)));
}

void LogFirstValue(const char* label, const auto& values) {
  if (!values.empty()) Log(LogLevel::kInfo, label, values[0]);
}

Layout GetFillLayout(const GraphNode* dims) {
  Layout layout = OBX_LAYOUT_UNDEFINED;
  if (dims->op->GetType() == OBX_OP_CONST) {
    // The dims input has one element for each axis of the result, so its element count is the
    // rank: 16 bytes of int32 give rank 4.
    layout = FindLayoutForRank(GetConstBytes(dims).size() / GetElementSize(dims->GetDataType()));
  } else if (dims->op->GetType() == OBX_OP_SHAPE) {
    layout = dims->op->GetParamsAs<ShapeParams>().input_layout;
  }
  if (layout == OBX_LAYOUT_UNDEFINED) {
    throw Exception(OBX_ERROR_UNSUPPORTED_DATA)
        << "No layout follows from the dims input " << *dims;
  }
  return layout;
}

}  // namespace

void ConvertPlaceholder(TfImporter& importer, OpType /*type*/) {
  const std::vector<uint32_t> dims = ReadTfShape(GetPlaceholderShape(importer));
  const Layout layout = GetLayoutForShape(dims);
  const DataType data_type = TfDataType(importer.GetAttribute("dtype").type());
  importer.AddPlaceholder(importer.GetNode().name(), MakeTensorInfo(data_type, layout, dims));
}

void ConvertConst(TfImporter& importer, OpType /*type*/) {
  const std::string& name = importer.GetNode().name();
  const tensorflow::TensorProto& tensor = importer.GetAttribute("value").tensor();

  // These two are notes about the model, and no part of its graph.
  if (name == "Version") return LogFirstValue("Model version: ", tensor.int64_val());
  if (name == "Description") return LogFirstValue("Model description: ", tensor.string_val());

  const TensorInfo info = ReadConstInfo(importer, tensor);
  // Raw bytes are taken first, and the value lists are used only where there are none.
  if (!tensor.tensor_content().empty()) {
    importer.AddConst(name, info, std::as_bytes(std::span(tensor.tensor_content())));
  } else if (info.data_type == OBX_DTYPE_FLOAT32) {
    AddListedConst<float>(importer, info, tensor.float_val());
  } else if (info.data_type == OBX_DTYPE_FLOAT16) {
    // half_val lists each half as the integer of its 16 bits, so the cast keeps the bits and
    // converts nothing: 15360, or 0x3C00, stands for 1.0.
    AddListedConst<uint16_t>(importer, info, tensor.half_val());
  } else {
    AddListedConst<int32_t>(importer, info, tensor.int_val());
  }
}

void ConvertFill(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveInputs(2);
  GetConstBytes(inputs[1]);  // Refuses a value that is not constant.
  const Layout layout = GetFillLayout(inputs[0]);
  importer.AddOperation(type, {.fill = {inputs[0]->GetHandle(), inputs[1]->GetHandle(), layout}});
}

// A variable takes its data type and layout from its first value, so it needs the Assign of that.
void ConvertVariableV2(TfImporter& importer, OpType type) {
  // The Assign must be the very next node. Consuming it does not move the cursor, so GetNode below
  // is still the variable and the operation gets the variable's name.
  const tensorflow::NodeDef* assign = importer.ConsumeNextNode();
  if (assign == nullptr || assign->op() != "Assign") {
    throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "Expected Assign after Variable";
  }
  CheckInputCount(*assign, 2);
  const std::string& name = importer.GetNode().name();
  if (assign->input(0) != name) {
    throw Exception(OBX_ERROR_UNSUPPORTED_DATA)
        << "Assign after Variable has input: " << assign->input(0) << ", expected: " << name;
  }
  // The Assign's second input is the first value. It is resolved by name here, so its node has to
  // stand before the variable.
  importer.AddOperation(type, {.unary = {importer.ResolveName(assign->input(1))->GetHandle()}});
}

// An Assign that directly follows a VariableV2 is consumed there, so this sees the others.
void ConvertAssign(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(2);
  importer.AddOperation(type, {.assign = {inputs[0], inputs[1]}});
}

}  // namespace OBX::tf
