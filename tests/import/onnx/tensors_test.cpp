// Initializers and Constant nodes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "import/onnx/models.h"

namespace OBX::test {
namespace {

using testing::ElementsAre;

// The node keeps the default output "y", the name under which the tests look up the result.
std::string Constant(const std::string& attributes) { return Node("Constant", {}, attributes); }

// The tensor is called "t", the name that appears in the messages about it. The fields are
// protobuf text for its dims and data.
std::string TensorConstant(int type, const std::string& fields) {
  return Constant(Text("attribute { name: 'value' type: TENSOR t { name: 't' data_type: ", type,
                       " ", fields, " } }"));
}

TEST(OnnxTensors, BecomeConstsWithPackedElements) {
  // The expected bytes are little-endian: 1.0F is 0x3F800000, hence 0, 0, 0x80, 0x3F. An int64 is
  // stored as int32, so 258 becomes 2, 1, 0, 0. Half floats in int32_data are bit patterns, not
  // numbers to convert. Surplus raw bytes are ignored, raw_data wins over int32_data, and
  // value_float wins over value_int. In the last case two nodes share the name "y": the first
  // gives the value, and the empty double tensor of the second raises no error.
  const struct {
    std::string node;
    std::string output;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {TensorConstant(kFloat, "float_data: 1"), "float32 Scalar", {0, 0, 0x80, 0x3F}},
      {TensorConstant(kUint8, "dims: 1 int32_data: 255"), "uint8 Scalar", {255}},
      {TensorConstant(kHalf, "dims: 2 int32_data: [65535, 1]"), "float16 C", {255, 255, 1, 0}},
      {TensorConstant(kInt32, "dims: [1, 1] int32_data: -2"), "int32 NC", {254, 255, 255, 255}},
      {TensorConstant(kInt64, "dims: [1, 1, 1] int64_data: 258"), "int32 CHW", {2, 1, 0, 0}},
      {TensorConstant(kInt64, R"(raw_data: '\5\0\0\0\0\0\0\0\7')"), "int32 Scalar", {5, 0, 0, 0}},
      {TensorConstant(kInt8, "dims: [1, 1, 1, 2] raw_data: 'abc'"), "int8 NCHW", {'a', 'b'}},
      {TensorConstant(kUint16, "raw_data: 'ab'"), "uint16 Scalar", {'a', 'b'}},
      {TensorConstant(kInt16, "raw_data: 'ab' int32_data: 1"), "int16 Scalar", {'a', 'b'}},
      {TensorConstant(kUint32, "raw_data: 'abcd'"), "uint32 Scalar", {'a', 'b', 'c', 'd'}},
      {Constant(Int("value_int", "1") + Float("value_float", "2")),
       "float32 Scalar",
       {0, 0, 0, 64}},
      {Constant(Floats("value_floats", "2")), "float32 C", {0, 0, 0, 64}},
      {Constant(Int("value_int", "7")), "int32 Scalar", {7, 0, 0, 0}},
      {Constant(Ints("value_ints", "1, 2")), "int32 C", {1, 0, 0, 0, 2, 0, 0, 0}},
      {Constant(Int("value_int", "7")) + TensorConstant(kDouble, ""), "int32 Scalar", {7, 0, 0, 0}},
  };
  for (const auto& [node, output, bytes] : cases) {
    const GraphPtr graph = Import(node);
    EXPECT_THAT(Summaries(graph.get()), ElementsAre("y = Const() -> " + output)) << node;
    // Reading as uint8_t gives the stored bytes as they are, whatever the type of the Const.
    EXPECT_EQ(ValuesOf<uint8_t>(graph, "y"), bytes) << node;
  }
}

TEST(OnnxTensors, AreRefused) {
  // The first tensor also has an unsupported type, so its message shows that the data location is
  // checked earlier. Integers are refused instead of cut: 4294967296 is 2^32, whose low 32 bits
  // are 0, and 4294967297 would pass for 1. Seven raw bytes hold no whole int64, hence "0 bytes".
  // Four dims of 65536 multiply to 2^64, which wraps to 0 in 64 bits and would make a single byte
  // look like enough.
  ExpectRefusals({
      {TensorConstant(kDouble, "data_location: EXTERNAL dims: [1, 1, 1, 1, 1]"),
       Unsupported("Tensor t has unsupported external data")},
      {TensorConstant(kFloat, "dims: [1, 1, 1, 1, 1, 1]"),
       Unsupported("Tensor has unsupported number of dims: 6")},
      {TensorConstant(kInt8, "int32_data: 1"), Unsupported("Unsupported data type: 3")},
      {TensorConstant(kDouble, "raw_data: '12345678'"), Internal("Unsupported ONNX data type: 11")},
      {TensorConstant(kFloat, "int32_data: 1"), BadModel("Tensor t is empty")},
      {TensorConstant(kUint8, "int32_data: 256"), DoesNotFit("256")},
      {TensorConstant(kHalf, "int32_data: 65536"), DoesNotFit("65536")},
      {TensorConstant(kInt64, "int64_data: 4294967296"), DoesNotFit("4294967296")},
      {TensorConstant(kInt64, R"(raw_data: '\0\0\0\0\1\0\0\0')"), DoesNotFit("4294967296")},
      {TensorConstant(kFloat, "dims: 4294967297 float_data: 1"), DoesNotFit("4294967297")},
      {TensorConstant(kFloat, "dims: -1 float_data: 1"), DoesNotFit("-1")},
      {TensorConstant(kFloat, "dims: 3 float_data: [1, 2]"),
       BadModel("Tensor t has only 8 bytes of data for (float32, C, [3])")},
      {TensorConstant(kInt64, "raw_data: '1234567'"),
       BadModel("Tensor t has only 0 bytes of data for (int32, Scalar, [])")},
      {TensorConstant(kUint8, "dims: [65536, 65536, 65536, 65536] raw_data: 'a'"),
       BadModel(
           "Tensor t has only 1 bytes of data for (uint8, NCHW, [65536, 65536, 65536, 65536])")},
      {Constant(Int("value_int", "4294967297")), DoesNotFit("4294967297")},
      {Constant(Ints("value_ints", "1, -2147483649")), DoesNotFit("-2147483649")},
      {Constant(Floats("value_floats", "1, nan")), DoesNotFit("nan")},
      {Constant(Ints("value_ints", "")),
       BadParam("Shape has unspecified dimensions: (int32, C, [?])")},
      {Constant(Int("value_int", "1") + Int("sparse_value", "1")),
       Unsupported("Sparse tensor is not supported")},
      {Constant(String("value_string", "a")), Unsupported("String tensor is not supported ")},
      {Constant(String("value_strings", "a")), Unsupported("String tensor is not supported ")},
      {Constant(""), BadModel("Constant has no value")},
  });
}

TEST(OnnxInitializers, BecomeOneConstEachInTheModelsOrderWhenFirstUsed) {
  // The Sub names "b" before "a", yet the Consts come out in the order of the initializers. Of the
  // two called "a" the first counts, and "unused" gets no Const.
  const GraphPtr graph =
      Import(FloatList("unused", {1}) + FloatList("a", {1, 2}) + FloatList("b", {3, 4}) +
             FloatList("a", {5, 6}) + Node("Sub", {"b", "a"}, "", "d") + Node("Mul", {"a", "a"}));
  EXPECT_THAT(Summaries(graph.get()),
              ElementsAre("a = Const() -> float32 C", "b = Const() -> float32 C",
                          "d = Sub(b, a) -> float32 C", "y = Mul(a, a) -> float32 C"));
  EXPECT_THAT(ValuesOf<float>(graph, "a"), ElementsAre(1, 2));
}

TEST(OnnxInitializers, AreFoundByNameAmongMany) {
  std::string graph;
  Names inputs;
  std::vector<std::string> expected;
  // Each wanted initializer follows one that no node uses, which makes 1000 in all.
  for (int i = 0; i < 500; ++i) {
    const std::string name = Text("c", i);
    graph += FloatList(Text("unused", i), {1, 2}) + FloatList(name, {3, static_cast<float>(i)});
    // Inserting at the front makes the Concat read c499 first and c0 last, so an order taken from
    // its inputs would differ from the expected one.
    inputs.insert(inputs.begin(), name);
    expected.push_back(name + " = Const() -> float32 C");
  }
  const GraphPtr imported = Import(graph + Node("Concat", inputs, Int("axis", "0")));
  std::vector<std::string> summaries = Summaries(imported.get());
  // This cuts off the summary of the Concat, which follows the 500 Consts. If there were fewer,
  // the padding with empty strings would fail the comparison.
  summaries.resize(expected.size());
  EXPECT_EQ(summaries, expected);
  EXPECT_THAT(ValuesOf<float>(imported, "c321"), ElementsAre(3, 321));
}

TEST(OnnxInitializers, CanBeReadBeforeAndAfterTheirConstIsMade) {
  // The first Clip reads its bounds while they are initializers only. The Add needs them as
  // operands and so has their Consts made, and the second Clip must still find the same values.
  // The character @ is 0x40, so the raw bytes of "high" are 0x40000000, which is 2.0F.
  const GraphPtr graph = Import(
      Image() + FloatList("low", {-1}) + Initializer("high", kFloat, R"(raw_data: '\0\0\0@')") +
      Node("Clip", {"x", "low", "high"}, "", "before") + Node("Add", {"low", "high"}, "", "sum") +
      Node("Clip", {"x", "low", "high"}, "", "after"));
  for (const char* name : {"before", "after"}) {
    EXPECT_EQ(ParamsOf<ClipParams>(graph.get(), name).min, -1);
    EXPECT_EQ(ParamsOf<ClipParams>(graph.get(), name).max, 2);
  }
  EXPECT_THAT(ValuesOf<float>(graph, "high"), ElementsAre(2));
}

TEST(OnnxInitializers, HalfFloatsAreReadExactly) {
  // The same half serves as both bounds, and the maximum is returned. The graph must hold only "x"
  // and "y", as a bound that was merely read leaves no Const behind.
  const auto bound = [](int bits) {
    const GraphPtr graph = Import(Image() + Initializer("h", kHalf, Text("int32_data: ", bits)) +
                                  Node("Clip", {"x", "h", "h"}));
    EXPECT_EQ(Operations(graph.get()).size(), 2U);
    return ParamsOf<ClipParams>(graph.get(), "y").max;
  };
  // 0x4600 has the exponent field 17 and the fraction 0x200, which gives 2^(17-15) * 1.5 = 6. The
  // next values are the lowest finite half, the smallest normal one and the largest subnormal one,
  // 1023 * 2^-24.
  EXPECT_EQ(bound(0x4600), 6);
  EXPECT_EQ(bound(0xFBFF), -65504);
  EXPECT_EQ(bound(0x0400), 0x1p-14F);
  EXPECT_EQ(bound(0x03FF), 0x3FFp-24F);
  EXPECT_EQ(bound(0xFC00), -INFINITY);
  // Minus zero equals zero and a NaN equals nothing, so neither can be checked with EXPECT_EQ.
  EXPECT_TRUE(std::signbit(bound(0x8000)));
  EXPECT_TRUE(std::isnan(bound(0x7C01)));
}

TEST(OnnxInitializers, AreCheckedEvenIfOnlyTheFirstElementIsRead) {
  const std::string clip = Node("Clip", {"x", "b", "b"});
  // A bound must be an initializer, so the output "b" of a Relu doesn't do. Resize accepts the
  // empty "b" that Clip then refuses. Clip needs just one element, yet dims of 2 with one float
  // fail, having 4 of 8 bytes. Dims with a 0 are taken as a scalar, which needs 4 bytes. TopK
  // reads its count as an int32, for which the one byte of a uint8 is too little.
  ExpectRefusals({
      {Node("Relu", {"x"}, "", "b") + clip, BadModel("Initializer not found :b")},
      {Int64List("b", {1}) + clip, Unsupported("Unsupported data type: int32")},
      {FloatList("b", {}) + clip, BadModel("Tensor b is empty")},
      {FloatList("b", {}) + FloatList("s", {1, 1, 2, 2}) +
           Node("Resize", {"x", "b", "s"}, "", "r") + clip,
       BadModel("Tensor b is empty")},
      {Initializer("b", kFloat, "dims: 2 float_data: 1") + clip,
       BadModel("Tensor b has only 4 bytes of data for (float32, C, [2])")},
      {Initializer("b", kFloat, "dims: [0, 1] raw_data: 'a'") + clip,
       BadModel("Tensor b has only 1 bytes of data for (float32, Scalar, [])")},
      {Initializer("b", kUint8, "int32_data: 1") + Node("TopK", {"x", "b"}),
       BadModel("Tensor b has only 1 bytes of data for (int32, Scalar, [])")},
  });
}

}  // namespace
}  // namespace OBX::test
