/*
 * Feeds small graphs, written as protobuf text, to the importer and compares the resulting
 * operations or the refusal with what is expected. A table of operators pairs node inputs and
 * attributes with the expected summary; one test joins its rows into a single graph and loads that
 * from text, from bytes and from files of both kinds. Nodes refer to one another by name, so a
 * node has to stand after its inputs. Custom operator types are registered by a fixture, which
 * removes them when its test ends.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>

#include <set>

#include "import/tf/graph_text.h"
#include "import/tf/loaders.h"
#include "import/tf/schema.h"
#include "support/library_state.h"
#include "support/temp_file.h"

namespace OBX::test::tf {
namespace {

using testing::ElementsAre;

// One node to import and the summary it must give. The node is named after its op, so two rows
// with one op would clash.
struct Row {
  std::string op;
  std::string summary;  // Of the operation that carries the node's name, after the "=".
  Names inputs;
  std::string attributes = "";
};

// Adds a row for each pair in kinds, all with the same inputs and attributes. The summary is the
// kind followed by rest: {"Relu6", "Relu"} with rest "(x) -> float32 NHWC" gives "Relu(x) ->
// float32 NHWC".
void AddFamily(std::vector<Row>& rows, const Names& inputs, const std::string& rest,
               const std::string& attributes,
               std::initializer_list<std::pair<const char*, const char*>> kinds) {
  for (const auto& [op, kind] : kinds) rows.push_back({op, kind + rest, inputs, attributes});
}

std::vector<Row> EveryOperator() {
  const std::string image = " -> float32 NHWC";
  const std::string window = String("padding", "SAME") + Ints("strides", {1, 1, 1, 1});
  const std::string alpha = Attr("alpha", "f: 1");
  // Operands in a summary need not match the inputs: Conv2DBackpropInput takes perm, w, x and
  // becomes Conv2dTranspose(x, w), and FusedBatchNorm moves c and d ahead of a and b. Constants
  // such as Transpose's perm drop out of the list, while Reshape keeps its own.
  std::vector<Row> rows = {
      {"Assign", "Assign(x, y)" + image, {"x", "y"}},
      {"BiasAdd", "BiasAdd(x, a)" + image, {"x", "a"}},
      {"ConcatV2", "Concat(x, y, x, one)" + image, {"x", "y", "x", "one"}, Int("N", 3)},
      {"Conv2DBackpropInput", "Conv2dTranspose(x, w)" + image, {"perm", "w", "x"}, window},
      {"ExpandDims", "Unsqueeze(a) -> float32 NC", {"a", "zero"}},
      {"Fill", "Fill(perm, scalar)" + image, {"perm", "scalar"}},
      {"FusedBatchNorm",
       "BatchNorm(x, c, d, a, b)" + image,
       {"x", "a", "b", "c", "d"},
       Attr("epsilon", "f: 1")},
      {"Pack", "Stack(one, zero) -> int32 C", {"one", "zero"}, Int("N", 2) + Int("axis", 0)},
      {"PadV2", "Pad(x)" + image, {"x", "pads", "scalar"}},
      {"Reshape", "Reshape(x, perm)" + image, {"x", "perm"}},
      {"Selu", "Selu(x)" + image, {"x"}, alpha + Attr("gamma", "f: 1")},
      {"Shape", "Shape(x) -> int32 C", {"x"}},
      {"Squeeze", "Squeeze(x) -> float32 HWC", {"x"}, Ints("squeeze_dims", {0})},
      {"StridedSlice",
       "Slice(x, StridedSlice/axes, StridedSlice/starts, StridedSlice/ends, StridedSlice/strides)" +
           image,
       {"x", "zero", "one", "one"},
       Masks()},
      {"TopKV2", "TopK(x) -> float32 NHWC, int32 NHWC", {"x", "one"}},
      {"Transpose", "Transpose(x) -> float32 NCHW", {"x", "perm"}},
  };
  for (const std::string op :
       {"Acos",     "Asin",    "Atan",       "Ceil",     "Cos",  "Exp",   "Floor",
        "Identity", "Log",     "LogSoftmax", "Neg",      "Relu", "Rsqrt", "Sigmoid",
        "Sin",      "Softmax", "Softplus",   "Softsign", "Sqrt", "Tan",   "Tanh"}) {
    rows.push_back({op, op + "(x)" + image, {"x"}});
  }
  AddFamily(rows, {"x"}, "(x)" + image, "",
            {{"Logical_not", "Not"}, {"Reciprocal", "Recip"}, {"Relu6", "Relu"}});
  AddFamily(rows, {"x", "y"}, "(x, y)" + image, "",
            {{"Add", "Add"},
             {"AddV2", "Add"},
             {"Equal", "Equals"},
             {"Greater", "Greater"},
             {"Less", "Less"},
             {"Logical_and", "And"},
             {"Logical_or", "OBX_OP_OR"},
             {"Logical_xor", "Xor"},
             {"Maximum", "Max"},
             {"Minimum", "Min"},
             {"Mul", "Mul"},
             {"ParametrizedRelu", "ParametricRelu"},
             {"Pow", "Pow"},
             {"RealDiv", "Div"},
             {"Sub", "Sub"}});
  // zero holds axis 0, so the reduction removes N from NHWC and leaves HWC. The axis input is not
  // an operand of the result.
  AddFamily(rows, {"x", "zero"}, "(x) -> float32 HWC", "",
            {{"ArgMax", "ReduceArgmax"},
             {"ArgMin", "ReduceArgmin"},
             {"EuclideanNorm", "ReduceL2"},
             {"Max", "ReduceMax"},
             {"Mean", "ReduceAvg"},
             {"Min", "ReduceMin"},
             {"Prod", "ReduceMul"},
             {"Sum", "ReduceAdd"}});
  AddFamily(rows, {"x"}, "(x)" + image, alpha,
            {{"Elu", "Elu"}, {"LeakyRelu", "LeakyRelu"}, {"ThresholdedRelu", "ThresholdedRelu"}});
  AddFamily(rows, {"x"}, "(x)" + image, Int("block_size", 2),
            {{"DepthToSpace", "DepthToSpace"}, {"SpaceToDepth", "SpaceToDepth"}});
  AddFamily(rows, {"x", "w"}, "(x, w)" + image, window,
            {{"Conv2D", "Conv2d"}, {"DepthwiseConv2dNative", "Conv2dDepthwise"}});
  AddFamily(rows, {"x"}, "(x)" + image, window + Ints("ksize", {1, 2, 2, 1}),
            {{"AvgPool", "AvgPool"}, {"MaxPool", "MaxPool"}});
  AddFamily(rows, {"x", "pads"}, "(x)" + image, "", {{"MirrorPad", "Pad"}, {"Pad", "Pad"}});
  AddFamily(rows, {"x", "one"}, "(x, one, -)" + image, Attr("align_corners", "b: false"),
            {{"ResizeBicubic", "ResizeBicubic"}, {"ResizeNearestNeighbor", "ResizeNearest"}});
  return rows;
}

TEST(TfLoading, ConvertsEveryOperatorFromEverySource) {
  // Defines the inputs that the rows name. v and the Assign right after it become one Variable(w),
  // which is why expected has no line for v/Assign.
  std::string text = Input("x") + Input("y") + Const("w", {1, 1, 3, 3}) + Const("scalar", {}) +
                     IntList("zero", {0}) + IntList("one", {1}) + IntList("perm", {0, 3, 1, 2}) +
                     Const("pads", {4, 2}, "", "DT_INT32") + Node("v", "VariableV2", {}) +
                     Node("v/Assign", "Assign", {"v", "w"});
  for (const char* name : {"a", "b", "c", "d"}) text += Const(name, {3});
  Names expected = {"x = Placeholder() -> float32 NHWC", "w = Const() -> float32 HWIO",
                    "v = Variable(w) -> float32 HWIO"};
  for (const Row& row : EveryOperator()) {
    text += Node(row.op, row.op, row.inputs, row.attributes);
    expected.push_back(row.op + " = " + row.summary);
  }
  // The set drops repeats, so 79 holds only if all are distinct: the 3 above and 76 rows. A new
  // row in the table needs a higher number here.
  ASSERT_EQ(std::set(expected.begin(), expected.end()).size(), 79U);

  tensorflow::GraphDef graph_def;
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &graph_def));
  const std::string binary = graph_def.SerializeAsString();
  // LoadFile is told no format; the two paths differ in their endings. Each TempFile is a
  // temporary that lasts until the whole list is built, hence past its own LoadFile call.
  for (const Loaded& loaded : {LoadText(text), LoadBuffer(binary, OBX_GRAPH_FORMAT_TF_BUFFER),
                               LoadFile(TempFile(OBX_PATH("m.pbtxt"), text).Path()),
                               LoadFile(TempFile(OBX_PATH("m.pb"), binary).Path())}) {
    ASSERT_EQ(loaded.outcome, Ok());
    // The graph also holds operations that expected leaves out, such as the constants made for
    // StridedSlice, so an exact match would fail.
    EXPECT_THAT(Summaries(loaded.graph.get()), testing::IsSupersetOf(expected));
    EXPECT_THAT(InputNames(loaded.graph.get()), ElementsAre("x", "y"));
  }
}

// The text parser rejects a field that the schema does not declare, so the schema has to know even
// those that the importer ignores.
TEST(TfLoading, ParsesTheFieldsThatItDoesNotRead) {
  const GraphPtr graph = Import(Input("x") + R"(
    node { name: 'n' op: 'Neg' input: 'x' device: '/cpu:0'
           attr { key: 'T' value { type: DT_FLOAT_REF } }
           experimental_debug_info { original_node_names: 'neg' }
           experimental_type { type_id: TFT_PRODUCT args { type_id: TFT_TENSOR } } }
    library { function { signature { name: 'f' input_arg { name: 'a' type: DT_RESOURCE } }
                         ret { key: 'a' value: 'b' } arg_attr { key: 0 value {} } } }
    versions { producer: 27 min_consumer: 12 }
    debug_info { files: 'a.py' frames_by_id { key: 1 value { line: 3 } } })");
  EXPECT_THAT(OutputNames(graph.get()), ElementsAre("n"));
}

// tensorflow::GraphDef is used above with TextFormat, yet the process-wide pool may hold neither
// its usual full name nor its usual path, or a host that registers its own classes would collide.
TEST(TfLoading, LeavesTensorFlowsNamesToTheHost) {
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  EXPECT_EQ(pool->FindFileContainingSymbol("tensorflow.GraphDef"), nullptr);
  EXPECT_EQ(pool->FindFileByName("tensorflow/core/framework/graph.proto"), nullptr);
}

TEST(TfLoading, RefusesWhatIsNoGraphInSilence) {
  const TempFile binary(OBX_PATH("m.pb"), "\xFF");
  const TempFile text(OBX_PATH("m.pbtxt"), "nonsense");
  // Two braces open here and 100,000 in the loop, which the 100,002 closing ones match. The text
  // is therefore balanced, and its depth is what has to be refused rather than followed until the
  // stack runs out.
  std::string nested = "node { experimental_type { ";
  for (int i = 0; i < 100'000; ++i) nested += "args { ";
  nested += std::string(100'002, '}');

  // protobuf logs parse errors to the error stream by default, so the loads run inside the capture
  // and the captured text must be empty.
  const std::string written = CaptureErrorStream([&] {
    EXPECT_EQ(LoadFile(binary.Path()).outcome,
              BadModel(Text("Error reading file: ", binary.Path())));
    EXPECT_EQ(LoadFile(text.Path()).outcome, BadModel("Error parsing file data"));
    EXPECT_EQ(LoadText("nonsense").outcome, BadModel("Error reading text protobuf:\nnonsense"));
    EXPECT_EQ(LoadText(nested).outcome.status, OBX_ERROR_BAD_MODEL);
    EXPECT_EQ(LoadText("versions {}").outcome, BadModel("The graph has no nodes"));
    EXPECT_EQ(LoadBuffer("", OBX_GRAPH_FORMAT_TF_BUFFER).outcome,
              BadModel("The graph has no nodes"));
    // A node whose name is not UTF-8.
    EXPECT_EQ(LoadBuffer("\x0A\x03\x0A\x01\xFF", OBX_GRAPH_FORMAT_TF_BUFFER).outcome,
              BadModel("Error parsing buffer data"));
    // The size claims 2147483648 bytes, one more than an int can hold, for a buffer of one byte.
    // The check has to come before the first read.
    for (const auto load : {LoadTfBinaryBuffer, LoadTfTextBuffer}) {
      EXPECT_EQ(Try([&] { load("", uint64_t{1} << 31); }),
                BadModel("Model buffer is too large: 2147483648 bytes"));
    }
  });
  EXPECT_EQ(written, "");
}

// A name is taken whole when an operation bears it, as a:b does; otherwise top:1 means output 1 of
// top. The port is made ahead of its first user and serves both operands of n.
TEST(TfInputs, MakesOnePortForEachNameWithAColon) {
  const GraphPtr graph =
      Import(Input("a:b") + IntList("k", {1}) + Node("top", "TopKV2", {"a:b", "k"}) +
             Node("n", "Add", {"top:1", "top:1"}) + Node("m", "Neg", {"top:0"}));
  EXPECT_THAT(
      Summaries(graph.get()),
      ElementsAre("a:b = Placeholder() -> float32 NHWC", "k = Const() -> int32 C",
                  "top = TopK(a:b) -> float32 NHWC, int32 NHWC",
                  "top:1 = Port(top#1) -> int32 NHWC", "n = Add(top:1, top:1) -> int32 NHWC",
                  "top:0 = Port(top) -> float32 NHWC", "m = Neg(top:0) -> float32 NHWC"));
}

// y is not found when its definition stands after the user. In x:z the x exists, so the failure
// moves on to the part after the colon, which has to be a number; 4294967296 is 2^32, too big for
// an int.
TEST(TfInputs, Refusals) {
  ExpectRefusals(
      Input("x"),
      {
          {Node("n", "LogicalAnd", {"x", "x"}), NotImplemented("Not implemented: LogicalAnd")},
          {Node("n", "Neg", {"x", "^x"}), Internal("Expected 1 inputs, got 2: x, ^x")},
          {Node("n", "Neg", {"y"}) + Input("y"), OperationNotFound("y")},
          {Node("n", "Neg", {"y:z"}), OperationNotFound("y")},
          {Node("n", "Neg", {"x:z"}), Internal("invalid stoi argument")},
          {Node("n", "Neg", {"x:4294967296"}), Internal("stoi argument out of range")},
      });
}

// Holds the ids of the types that a test registers and unregisters them at the end, so that they
// do not reach into other tests.
class TfCustomOps : public testing::Test {
 protected:
  void Register(const char* name) {
    const GraphOpTypeSpec spec = {name, nullptr, [](const CustomOpContext* context) {
                                    context->add_output(OBX_DTYPE_INT32, OBX_LAYOUT_HW);
                                  }};
    // The call writes the new id into the slot just added. A later emplace_back may move the slot,
    // so the address serves this one call.
    ASSERT_EQ(Call(obxRegisterGraphOpType(nullptr, &spec, &types_.emplace_back())), Ok());
  }

  ~TfCustomOps() override {
    for (const OpType type : types_) obxUnregisterGraphOpType(nullptr, type);
  }

 private:
  std::vector<OpType> types_;
};

TEST_F(TfCustomOps, StandForTheNamesThatTheTableLacks) {
  Register("Mine");
  Register("Relu");
  const GraphPtr graph = Import(Node("a", "Mine", {}) + Node("b", "Relu", {"a"}) +
                                Node("c", "Mine", {"b", "a"}, Attr("_output_shapes", "list {}")));
  EXPECT_THAT(Summaries(graph.get()),
              ElementsAre("a = Mine() -> int32 HW", "b = Relu(a) -> int32 HW",
                          "c = Mine(b, a) -> int32 HW"));
  // A built-in operator wins over a type registered under its name. The summary would read the
  // same for either, so the params are what show that b is the built-in Relu.
  EXPECT_NO_THROW(ParamsOf<ReluParams>(graph.get(), "b"));

  // A leading ^ gets no special treatment: the name is looked up as written. The message lists the
  // attributes in byte order (T, _output_shapes, a, z), not in the order of the node.
  ExpectRefusals(Input("x"),
                 {
                     {Node("n", "Mine", {"^x"}, Int("T", 1)), OperationNotFound("^x")},
                     {Node("n", "Mine", {},
                           Int("z", 1) + Int("_output_shapes", 1) + Int("T", 1) + Int("a", 1)),
                      BadModel("Unexpected custom op attribute(s): T, _output_shapes, a, z")},
                 });
}

}  // namespace
}  // namespace OBX::test::tf
