/*
 * Turns the node under the cursor of an ONNX graph into an operation. ConvertNode looks the
 * op_type up in the converter table, and a converter found there gets the importer itself, through
 * which it reads initializers and resolves inputs. Other names are tried as custom operations,
 * which take inputs but no attributes.
 */
#include "import/onnx/onnx_importer.h"

#include <string_view>

#include "diagnostics/logging.h"
#include "import/onnx/op_table.h"
#include "ops/op_type_registry.h"

namespace OBX {

OnnxImporter::OnnxImporter(onnx::ModelProto& model)
    : Importer(model.graph().node_size()), model_(model), initializers_(*model.mutable_graph()) {}

int64_t OnnxImporter::GetOpsetVersion() const {
  return model_.opset_import().empty() ? 0 : model_.opset_import(0).version();
}

// The flag is kept because ResolveInput checks it later, for the same node.
void OnnxImporter::MaterializeInitializers(bool allow_empty) {
  empty_inputs_allowed_ = allow_empty;
  initializers_.Materialize(*this, GetNode(), allow_empty);
}

const TensorHead& OnnxImporter::ReadInitializerInput(int index, bool allow_empty) {
  return initializers_.ReadHead(GetNode().input(index), GetNode(), allow_empty);
}

GraphNode* OnnxImporter::ResolveInput(const std::string& name) {
  // For "split:1" the port goes on "split:0". It has to be added before ResolveName looks up the
  // full name.
  if (NeedsPort(name)) {
    AddPort(name, GetGraph()->GetOperation(name.substr(0, name.find(':')) + ":0"));
  }
  GraphNode* input = ResolveName(name);
  // The Const may have been made for a Resize, which leaves such an input out.
  CheckTensorNotEmpty(empty_inputs_allowed_, initializers_.HasEmptyConst(name), name);
  return input;
}

std::vector<GraphNode*> OnnxImporter::ResolveInputs() {
  const auto& names = GetNode().input();
  std::vector<GraphNode*> inputs;
  inputs.reserve(static_cast<size_t>(names.size()));
  for (const std::string& name : names) inputs.push_back(ResolveInput(name));
  return inputs;
}

std::vector<GraphNode*> OnnxImporter::ResolveInputs(size_t expected) {
  std::vector<GraphNode*> inputs = ResolveInputs();
  if (inputs.size() != expected) {
    throw WrongInputCount(OBX_ERROR_BAD_PARAMETER, expected, GetNode().input());
  }
  return inputs;
}

int OnnxImporter::ConvertNode() {
  const onnx::NodeProto& node = GetNode();
  // Without this reset, a node that allowed empty initializers would pass the permission on to the
  // next one.
  empty_inputs_allowed_ = false;
  for (const onnx::AttributeProto& attribute : node.attribute()) CheckAttributeType(attribute);

  // The table is asked first, so a custom operation cannot replace an operator that has a row.
  if (const OnnxOpRow* row = FindOnnxOp(node.op_type())) {
    OpDesc desc = MakeOpDesc(row->type, NodeOutputName());
    row->convert(*this, desc);
  } else if (const OpType type = FindGraphOpType(node.op_type()); type != 0) {
    AddCustomOp(type);
  } else {
    throw OpNotImplemented(node.op_type());
  }
  return 1;
}

std::string OnnxImporter::DescribeNode() const {
  return NodeOutputName() + ":" + GetNode().op_type();
}

const std::string& OnnxImporter::NodeOutputName() const {
  const onnx::NodeProto& node = GetNode();
  // Further outputs bring a warning, not a failure: the operation is named after the first. A node
  // without outputs goes by its own name.
  if (node.output_size() > 1) {
    Log(LogLevel::kWarn, "Operation ", node.name(), ":", node.op_type(),
        " has more than 1 output: [", Join(node.output()), "]");
  }
  return node.output().empty() ? node.name() : node.output(0);
}

void OnnxImporter::AddCustomOp(OpType type) {
  const std::vector<GraphNode*> inputs = ResolveInputs();
  std::vector<std::string_view> names;
  for (const onnx::AttributeProto& attribute : GetNode().attribute()) {
    names.emplace_back(attribute.name());
  }
  // The names are collected first so that the error can list all of them.
  if (!names.empty()) throw UnexpectedCustomAttributes(names);
  AddCustomOperation(type, NodeOutputName(), inputs);
}

}  // namespace OBX
