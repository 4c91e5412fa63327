/*
 * Builds ONNX models as protobuf text and imports them for the tests. Small functions return
 * fragments that end in a space, so they can be joined with + and wrapped by Model().
 * ImportModel() then loads the result as text and as binary, from memory and from a file, and
 * expects the four to agree. Import() is for graphs that must load, NodeOutcome() and
 * ExpectRefusals() for nodes that must be refused.
 */
#include "import/onnx/models.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "import/onnx/schema.h"
#include "support/temp_file.h"

namespace OBX::test {
namespace {

// The name and fields are pasted in unescaped, so they must already be valid protobuf text.
std::string Attribute(const std::string& name, const std::string& fields) {
  return Text("attribute { name: '", name, "' ", fields, " } ");
}

}  // namespace

std::string Int(const std::string& name, const std::string& value) {
  return Attribute(name, "type: INT i: " + value);
}

// The values are comma-separated: "0, 3, 1, 2" becomes ints: [0, 3, 1, 2].
std::string Ints(const std::string& name, const std::string& values) {
  return Attribute(name, "type: INTS ints: [" + values + "]");
}

std::string Float(const std::string& name, const std::string& value) {
  return Attribute(name, "type: FLOAT f: " + value);
}

std::string Floats(const std::string& name, const std::string& values) {
  return Attribute(name, "type: FLOATS floats: [" + values + "]");
}

std::string String(const std::string& name, const std::string& value) {
  return Attribute(name, "type: STRING s: '" + value + "'");
}

std::string Input(const std::string& name, const std::vector<int64_t>& dims, int type) {
  std::string shape;
  // Empty dims still give a shape, one without dimensions, which stands for a scalar.
  for (const int64_t dim : dims) shape += Text("dim { dim_value: ", dim, " } ");
  return Text("input { name: '", name, "' type { tensor_type { elem_type: ", type, " shape { ",
              shape, "} } } } ");
}

std::string Initializer(const std::string& name, int type, const std::string& fields) {
  return Text("initializer { name: '", name, "' data_type: ", type, " ", fields, " } ");
}

// The list is one-dimensional, its dims taken from the number of values. Other shapes go through
// Initializer().
std::string FloatList(const std::string& name, const std::vector<float>& values) {
  return Initializer(name, kFloat,
                     Text("dims: ", values.size(), " float_data: [", Join(values), "]"));
}

std::string Int64List(const std::string& name, const std::vector<int64_t>& values) {
  return Initializer(name, kInt64,
                     Text("dims: ", values.size(), " int64_data: [", Join(values), "]"));
}

std::string Node(const std::string& op_type, const Names& inputs, const std::string& attributes,
                 const std::string& output) {
  // The node gets no name of its own, only that of its output.
  std::string text = Text("node { op_type: '", op_type, "' output: '", output, "' ");
  for (const std::string& input : inputs) text += Text("input: '", input, "' ");
  return text + attributes + " } ";
}

std::string Image() { return Input("x", {1, 2, 8, 8}); }

std::string Weights() { return Initializer("w", kFloat, "dims: [2, 1, 1, 1] float_data: [1, 2]"); }

std::string Model(const std::string& graph, int opset) {
  return Text("opset_import { version: ", opset, " } graph { ", graph, "}");
}

Loaded ImportModel(const std::string& text) {
  onnx::ModelProto model;
  // Catches mistakes in a test's own text, and gives the message from which the binary form is
  // made.
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &model)) << text;
  const std::string binary = model.SerializeAsString();

  Loaded first = LoadBuffer(text, OBX_GRAPH_FORMAT_ONNX_TEXT);
  // LoadFile() is given only a path, so the two file names differ in extension as the formats do.
  for (const Loaded& other : {LoadBuffer(binary, OBX_GRAPH_FORMAT_ONNX_BUFFER),
                              LoadFile(TempFile(OBX_PATH("m.onnxtxt"), text).Path()),
                              LoadFile(TempFile(OBX_PATH("m.onnx"), binary).Path())}) {
    EXPECT_EQ(other.outcome, first.outcome) << text;
    // A refused model has no graph to summarize, and its outcome has been compared already.
    if (first.graph && other.graph) {
      EXPECT_EQ(Summaries(other.graph.get()), Summaries(first.graph.get()));
    }
  }
  return first;
}

GraphPtr Import(const std::string& graph, int opset) {
  Loaded loaded = ImportModel(Model(graph, opset));
  // Throwing ends the test here, before the caller can use a null graph.
  if (!loaded.graph) throw std::runtime_error(loaded.outcome.message + "\n" + graph);
  return std::move(loaded.graph);
}

Outcome NodeOutcome(const std::string& graph, int opset) {
  Outcome outcome = ImportModel(Model(graph, opset)).outcome;
  // Refusals must come from the node whose output is "y", so a graph under test has to keep that
  // name for the failing node.
  EXPECT_TRUE(outcome.message.starts_with("Error parsing y:")) << outcome << "\n" << graph;
  // Cuts through the first ": " only, so "Error parsing y: a: b" leaves "a: b".
  outcome.message.erase(0, outcome.message.find(": ") + 2);
  return outcome;
}

void ExpectRefusals(const std::vector<Refusal>& refusals) {
  for (const Refusal& refusal : refusals) {
    // Image() is put in front, so the graphs can read "x" and must not declare it again.
    EXPECT_EQ(NodeOutcome(Image() + refusal.graph), refusal.outcome) << refusal.graph;
  }
}

}  // namespace OBX::test
