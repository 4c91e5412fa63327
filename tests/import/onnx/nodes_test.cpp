// What holds for every node: its name, its inputs, its attributes' types and its failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/onnx/models.h"
#include "support/library_state.h"

namespace OBX::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The lookup of the type is case-sensitive, so "relu" isn't Relu. The whole message is compared
// here, with the front "Error parsing y:relu: " that NodeOutcome leaves out.
TEST(OnnxNodes, AFailureNamesTheNode) {
  EXPECT_EQ(ImportModel(Model(Image() + Node("relu", {"x"}))).outcome,
            NotImplemented("Error parsing y:relu: Not implemented: relu"));
}

TEST(OnnxNodes, AreNamedAfterTheirFirstOutputOrElseThemselves) {
  // Node gives the Dropout its usual output "y" and the extra text adds "mask", so the operation
  // is called "y" and "d" is seen only in the log. The second node has no output and falls back on
  // its own name "n". Its foreign domain doesn't keep it from becoming a Relu.
  const std::string model = Image() + Node("Dropout", {"x"}, "name: 'd' output: 'mask'") +
                            "node { op_type: 'Relu' domain: 'other' name: 'n' input: 'y' }";
  // The import has to run inside the capture, as that is when the warning is logged. Only "n" is
  // an output of the graph, because it consumes "y".
  EXPECT_THAT(CaptureLog([&] { EXPECT_THAT(OutputNames(Import(model).get()), ElementsAre("n")); }),
              HasSubstr("WARN: Operation d:Dropout has more than 1 output: [y, mask]\n"));
}

TEST(OnnxNodes, RefuseAttributeTypesAndInputsThatDoNotFit) {
  // The type is spliced in as bare text, so a number such as 13 or -77 can stand where a type's
  // name would.
  const auto typed = [](const std::string& type) {
    return Node("If", {"x"}, "attribute { type: " + type + " }");
  };
  // Attribute types are checked before the node's type: STRINGS passes that check, and only then
  // is "If" found to be not implemented. An empty input name still counts as an input, so Add with
  // "x" and "" passes the count of 2 and fails at the lookup of "". The last case shows that a
  // node must come after the nodes whose outputs it reads.
  ExpectRefusals({
      {typed("UNDEFINED"), Internal("Unsupported attribute type: undefined")},
      {typed("GRAPH"), Internal("Unsupported attribute type: graph")},
      {typed("SPARSE_TENSORS"), Internal("Unsupported attribute type: sparse_tensors")},
      {typed("13"), Internal("Unsupported attribute type: unknown(13)")},
      {typed("-77"), Internal("Unsupported attribute type: unknown(-77)")},
      {typed("STRINGS"), NotImplemented("Not implemented: If")},
      {Node("Add", {"x", "x", "x"}), BadParam("Expected 2 inputs, got 3: x, x, x")},
      {Node("Relu", {}), BadParam("Expected 1 inputs, got 0: ")},
      {Node("Add", {"x", ""}), OperationNotFound("")},
      {Node("Relu", {"later"}) + Node("Relu", {"x"}, "", "later"), OperationNotFound("later")},
  });
}

TEST(OnnxNodes, ReachFurtherOutputsThroughPorts) {
  // The operation takes the name of the first output, "t:0". A later input "t:1" has no operation
  // of that name, so it is resolved as port 1 of "t:0".
  const std::string top = Node("TopK", {"x"}, Int("k", "1"), "t:0");
  const GraphPtr graph =
      Import(Image() + top + Node("Add", {"t:1", "t:1"}, "", "sum") + Node("Neg", {"t: +1st"}));
  // Both inputs of the Add share a single Port. The index is read as stoi reads it, skipping the
  // space, taking the plus sign and stopping at the "s", so " +1st" is 1 as well, but the other
  // spelling gets a Port of its own.
  EXPECT_THAT(Summaries(graph.get()),
              ElementsAre(testing::_, testing::_, "t:1 = Port(t:0#1) -> int32 NCHW",
                          "sum = Add(t:1, t:1) -> int32 NCHW",
                          "t: +1st = Port(t:0#1) -> int32 NCHW", "y = Neg(t: +1st) -> int32 NCHW"));
  // The index starts after the first colon: "t:b:2" fails on "b:2", where the last colon would
  // have given 2. 2147483648 is one more than an int holds. -1 does parse, turns into 4294967295
  // as an unsigned number and is caught by the comparison with the 2 outputs of TopK.
  ExpectRefusals({
      {Node("Neg", {"x:1"}), OperationNotFound("x:0")},
      {top + Node("Neg", {"t:b:2"}), Internal("invalid stoi argument")},
      {top + Node("Neg", {"t:"}), Internal("invalid stoi argument")},
      {top + Node("Neg", {"t:+-1"}), Internal("invalid stoi argument")},
      {top + Node("Neg", {"t:2147483648"}), Internal("stoi argument out of range")},
      {top + Node("Neg", {"t:-1"}), BadParam("Bad port index: 4294967295, must less than: 2")},
  });
}

TEST(OnnxNodes, OfUnknownTypesBecomeRegisteredOperations) {
  // This must come before the registration below, which makes the same node importable.
  ExpectRefusals({{Node("Abs", {"x"}), NotImplemented("Not implemented: Abs")}});
  // The callback declares a single output, int32 in the layout of the first input. That is why the
  // summary below says int32 although "x" is float32.
  const GraphOpTypeSpec spec = {"Abs", nullptr, [](const CustomOpContext* context) {
                                  context->add_output(OBX_DTYPE_INT32, context->inputs[0].layout);
                                }};
  OpType type{};
  ASSERT_EQ(Call(obxRegisterGraphOpType(nullptr, &spec, &type)), Ok());
  const GraphPtr graph = Import(Image() + Node("Abs", {"x", "x"}));
  EXPECT_EQ(CheckGraphHandle(graph.get())->GetOperation("y")->op->GetType(), type);
  EXPECT_THAT(Summary(graph.get(), "y"), testing::EndsWith("(x, x) -> int32 NCHW"));
  // A custom operation accepts no attributes, and the message lists them all. Its inputs must
  // already be operations, so the initializer "w" isn't turned into a Const for it.
  ExpectRefusals({
      {Node("Abs", {"x"}, Int("a", "1") + Int("b", "2")),
       BadModel("Unexpected custom op attribute(s): a, b")},
      {Weights() + Node("Abs", {"w"}), OperationNotFound("w")},
  });
  // The type must not stay registered for the tests that run after this one. The graph above still
  // holds an operation of the type at this point.
  EXPECT_EQ(Call(obxUnregisterGraphOpType(nullptr, type)), Ok());
}

TEST(OnnxNodes, OnlySomeTurnAnInitializerIntoAConst) {
  // One set of attributes serves all the types below, as a node ignores those it has no use for.
  // The key "k" here is the count for TopK and has nothing to do with the initializer "k".
  const std::string attributes = Ints("axes", "0") + Int("axis", "0") + Int("k", "1") +
                                 Ints("pads", "0, 0") + Ints("starts", "0") + Ints("ends", "1") +
                                 Int("size", "1") + Float("alpha", "1") + Float("beta", "1") +
                                 Float("bias", "1");
  const std::string list = FloatList("k", {1, 2});
  for (const char* type : {"Relu", "LRN", "Concat", "Unsqueeze", "Pad", "Slice", "TopK"}) {
    EXPECT_EQ(Summary(Import(list + Node(type, {"k"}, attributes)).get(), "k"),
              "k = Const() -> float32 C");
  }
  // These types look for their first input among the operations only, so an initializer there is
  // reported as not found.
  for (const char* type :
       {"Elu", "Selu", "Cast", "Clip", "ReduceSum", "ArgMax", "MaxPool", "GlobalAveragePool",
        "DepthToSpace", "SpaceToDepth", "Squeeze", "Transpose", "Upsample"}) {
    EXPECT_EQ(NodeOutcome(list + Node(type, {"k"}, attributes)), OperationNotFound("k")) << type;
  }
}

TEST(OnnxNodes, AFoldedConstantStaysOnlyIfAnotherNodeUsesIt) {
  // Each folder reads "c" as a parameter while importing, and needs no operand for it at run time.
  // The constant comes both as an initializer and as a Constant node.
  const struct {
    std::string folder;
    std::string constant;
  } cases[] = {
      {Node("Reshape", {"x", "c"}), Int64List("c", {0, -1})},
      {Node("Reshape", {"x", "c"}), Node("Constant", {}, Ints("value_ints", "0, -1"), "c")},
      {Node("TopK", {"x", "c"}), Int64List("c", {3})},
      {Node("Resize", {"x", "c", "scales"}), FloatList("c", {0, 1})},
  };
  const std::string user = Node("Neg", {"c"}, "", "z");
  for (const auto& [folder, constant] : cases) {
    SCOPED_TRACE(folder);
    const std::string front = Image() + FloatList("scales", {1, 1, 2, 2}) + constant;
    std::string second = folder;
    // The quotes are part of the pattern so that only the output's name matches. The copy writes
    // "z", which gives "c" two folding readers and still no real user.
    second.replace(second.find("'y'"), 3, "'z'");
    const GraphPtr folded = Import(front + folder + second);
    EXPECT_FALSE(CheckGraphHandle(folded.get())->HasOperation("c"));
    EXPECT_THAT(OutputNames(folded.get()), ElementsAre("y", "z"));

    // With the user first, the Const is in use before the folder reads it; with the folder first,
    // reading must not lose a constant that is needed later.
    for (const std::string& nodes : {user + folder, folder + user}) {
      const GraphPtr graph = Import(front + nodes);
      EXPECT_THAT(Summaries(graph.get()), testing::Contains(testing::StartsWith("c = Const()")));
      EXPECT_THAT(OutputNames(graph.get()), testing::UnorderedElementsAre("y", "z"));
    }
  }
}

}  // namespace
}  // namespace OBX::test
