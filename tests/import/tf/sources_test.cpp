/*
 * Checks how nodes that bring data into a graph are imported: constants, placeholders, variables
 * and Fill. The tests write nodes as text, import them and look at summaries, values, params, the
 * log or the refusal. Layouts are derived from the rank and sometimes the name, constant values
 * are stretched or cut to the shape, and constants named Version and Description go to the log
 * instead of the graph.
 */
#include <gmock/gmock.h>

#include "import/tf/graph_text.h"
#include "support/library_state.h"

namespace OBX::test::tf {
namespace {

using testing::ElementsAre;

// Ranks 0, 1 and 2 give Scalar, C and HW. A constant of rank 4 is HWIO, except that initial_value
// in its name makes it NHWC, as for a placeholder. In x a negative size reads as 0 and 4294967295
// is kept; y takes the first shape of its list.
TEST(TfSources, LayoutsFollowFromRankAndName) {
  const GraphPtr graph = Import(
      Const("s", {}) + Const("c", {2}) + Const("hw", {2, 2}) + Const("kernel", {1, 1, 1, 1}) +
      Const("a/initial_value/b", {1, 1, 1, 1}) + Input("x", {-kWide, 4294967295, 8, 3}, "DT_HALF") +
      Node("y", "Placeholder", {},
           Attr("dtype", "type: DT_INT32") +
               Attr("_output_shapes", "list { shape " + Shape({2, 3}) + "shape {} }")));
  EXPECT_THAT(Summaries(graph.get()),
              ElementsAre("s = Const() -> float32 Scalar", "c = Const() -> float32 C",
                          "hw = Const() -> float32 HW", "kernel = Const() -> float32 HWIO",
                          "a/initial_value/b = Const() -> float32 NHWC",
                          "x = Placeholder() -> float16 NHWC", "y = Placeholder() -> int32 HW"));
  EXPECT_EQ(ParamsOf<PlaceholderParams>(graph.get(), "x").dims, (Uint32s{0, 4294967295, 8, 3}));
  EXPECT_EQ(ParamsOf<PlaceholderParams>(graph.get(), "y").dims, (Uint32s{2, 3}));
}

// The last value given is repeated up to the shape's size, so few ends in 2, 2; with no values at
// all the result is zeros, and extra ones are dropped. A half is the low 16 bits of its entry:
// 0x14000 gives 0x4000. tensor_content goes before half_val, and its bytes 1 0 2 0 read as 1 and
// 2, with the surplus two ignored.
TEST(TfSources, ValuesFillTheShape) {
  const GraphPtr graph =
      Import(Const("all", {3}, "float_val: [1, 2, 3]") + Const("few", {2, 2}, "float_val: [1, 2]") +
             Const("none", {2}) + Const("many", {}, "int_val: [7, 8]", "DT_INT32") +
             Const("half", {3}, "half_val: [0x3C00, 0x14000]", "DT_HALF") +
             Const("raw", {2}, R"(tensor_content: '\1\0\2\0\3\0' half_val: 9)", "DT_HALF"));
  EXPECT_THAT(ValuesOf<float>(graph, "all"), ElementsAre(1, 2, 3));
  EXPECT_THAT(ValuesOf<float>(graph, "few"), ElementsAre(1, 2, 2, 2));
  EXPECT_THAT(ValuesOf<float>(graph, "none"), ElementsAre(0, 0));
  EXPECT_THAT(ValuesOf<int32_t>(graph, "many"), ElementsAre(7));
  EXPECT_THAT(ValuesOf<uint16_t>(graph, "half"), ElementsAre(0x3C00, 0x4000, 0x4000));
  EXPECT_THAT(ValuesOf<uint16_t>(graph, "raw"), ElementsAre(1, 2));
}

TEST(TfSources, NotesAreLoggedAndMakeNoOperation) {
  const auto log_of = [](const std::string& version, const std::string& description) {
    return CaptureLog([&] {
      const GraphPtr graph = Import(Const("Version", {}, version, "DT_INT64") + Input("x") +
                                    Const("Description", {}, description, "DT_STRING"));
      EXPECT_EQ(Operations(graph.get()).size(), 1U);
    });
  };
  // 4294967297 is 2^32 + 1 and would be logged as 1 if cut to 32 bits.
  EXPECT_THAT(log_of("int64_val: [4294967297, 2]", "string_val: 'edges'"),
              testing::AllOf(testing::HasSubstr("INFO: Model version: 4294967297"),
                             testing::HasSubstr("INFO: Model description: edges")));
  // Without a value nothing is logged, but a Version node that lacks the value attribute is still
  // refused.
  EXPECT_THAT(log_of("", ""), testing::Not(testing::HasSubstr("INFO: Model")));
  EXPECT_EQ(LoadText(Node("Version", "Const", {})).outcome,
            Internal("Error parsing Version:Const: Attribute not found: value"));
}

TEST(TfSources, Refusals) {
  const int64_t max = UINT32_MAX;
  // 2^29 floats take 2^31 bytes. 65536 to the fourth power is 2^64, which wraps to 0 in 64 bits,
  // so the size check has to notice overflow rather than rely on the product.
  ExpectRefusals(
      "", {
              {Input("n", {1, 3, 224}), Internal("Unknown data layout, shape: 1, 3, 224")},
              {Const("n", {1, 1, 1, 1, 1, 1}),
               Internal("Unknown data layout, shape: 1, 1, 1, 1, 1, 1")},
              {Input("n", {kWide}), TooWide()},
              {Input("n", {1, 65536, 65536, 3}),
               BadParam("Tensor is too large: (float32, NHWC, [1, 65536, 65536, 3])")},
              {Const("n", {kWide}), TooWide()},
              {Input("n", {1}, "DT_INT64"), Internal("Unsupported TF data type: 9")},
              {Node("n", "Placeholder", {}), Missing("_output_shapes")},
              {Node("n", "Placeholder", {}, Int("_output_shapes", 1)),
               Internal("_output_shapes has no shape")},
              {Node("n", "Const", {}, Int("value", 1) + Int("dtype", 1)),
               Internal("Unsupported TF data type: 0")},
              {Node("n", "Const", {},
                    Attr("dtype", "type: DT_FLOAT") + Attr("value", "tensor { dtype: DT_HALF }")),
               Internal("Mismatching data type: float32 and tensor data type: float16")},
              {Const("n", {max, -1}, "float_val: 1"),
               BadParam("Shape has unspecified dimensions: (float32, HW, [4294967295, ?])")},
              {Const("n", {2}, "tensor_content: '1234567'"),
               BadModel("Tensor n has only 7 bytes of data for (float32, C, [2])")},
              {Const("n", {1 << 29}), BadModel("Constant is too large: (float32, C, [536870912])")},
              {Const("n", {65536, 65536, 65536, 65536}),
               BadModel("Constant is too large: (float32, HWIO, [65536, 65536, 65536, 65536])")},
          });
}

TEST(TfSources, AVariableAbsorbsTheAssignAfterIt) {
  const std::string variable = Node("n", "VariableV2", {});
  // init comes right after n and vanishes into Variable(c); set is a second Assign and remains an
  // operation of its own.
  const GraphPtr graph = Import(Const("c", {2}) + variable + Node("init", "Assign", {"n", "c"}) +
                                Node("set", "Assign", {"n", "c"}));
  EXPECT_THAT(Summaries(graph.get()),
              ElementsAre("c = Const() -> float32 C", "n = Variable(c) -> float32 C",
                          "set = Assign(n, c) -> float32 C"));

  // The next node has to be an Assign whose first input is the variable. That name is compared
  // before it is looked up: w does not exist, yet the refusal is about the mismatch.
  ExpectRefusals(
      Const("c", {2}),
      {
          {variable, Unsupported("Expected Assign after Variable")},
          {variable + Input("x"), Unsupported("Expected Assign after Variable")},
          {variable + Node("a", "Assign", {"n"}), Internal("Expected 2 inputs, got 1: n")},
          {variable + Node("a", "Assign", {"w", "c"}),
           Unsupported("Assign after Variable has input: w, expected: n")},
          {variable + Node("a", "Assign", {"n", "d"}), OperationNotFound("d")},
      });
}

// One dims value gives C and two give HW; for a Shape node the layout is that of its input, here
// the HWIO of w. Three values fit no layout, and a placeholder's values are unknown at import.
TEST(TfSources, FillTakesItsLayoutFromItsDims) {
  const std::string common = Const("value", {}) + Const("w", {1, 1, 1, 1});
  const std::string fill = Node("n", "Fill", {"dims", "value"});
  const auto layout_for = [&](const std::string& dims) {
    return ImportN<FillParams>(common + dims + fill).output_layouts[0];
  };
  EXPECT_EQ(layout_for(IntList("dims", {5})), OBX_LAYOUT_C);
  EXPECT_EQ(layout_for(IntList("dims", {5, 5})), OBX_LAYOUT_HW);
  EXPECT_EQ(layout_for(Node("dims", "Shape", {"w"})), OBX_LAYOUT_HWIO);

  ExpectRefusals(common,
                 {
                     {IntList("dims", {1, 2, 3}) + fill,
                      Unsupported("No layout follows from the dims input dims:Const")},
                     {Input("dims", {2}, "DT_INT32") + fill,
                      Unsupported("No layout follows from the dims input dims:Placeholder")},
                     {Input("x", {}) + Node("n", "Fill", {"x", "x"}), NotConst()},
                 });
}

}  // namespace
}  // namespace OBX::test::tf
