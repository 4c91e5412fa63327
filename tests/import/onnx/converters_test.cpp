#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "import/onnx/models.h"
#include "support/library_state.h"

namespace OBX::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The record of the node "y" in a graph that also has the image. Its inputs must not be followed.
template <typename X>
X Convert(const std::string& parts) {
  return ParamsOf<X>(Import(Image() + parts).get(), "y");
}

std::string Strides() { return Ints("strides", "2, 3"); }
std::string Window() { return Strides() + Ints("kernel_shape", "4, 5"); }

struct Family {
  Names inputs;
  std::string attributes;
  std::string result;                        // The summary, from the inputs on.
  std::map<std::string, std::string> kinds;  // By operator; empty for a kind of the same name.
};

std::vector<Family> Families() {
  const std::string image = "(x) -> float32 NCHW";
  // clang-format off
  return {
      {{"x", "c"}, "", "(x, c) -> float32 NCHW",
       {{"Add", ""}, {"And", ""}, {"Avg", ""}, {"Div", ""}, {"Equal", "Equals"}, {"Greater", ""},
        {"Less", ""}, {"Max", ""}, {"Min", ""}, {"Mul", ""}, {"Or", "OBX_OP_OR"},
        {"PRelu", "ParametricRelu"}, {"Pow", ""}, {"Sub", ""}, {"Xor", ""}}},
      {{"x"}, "", image,
       {{"Acos", ""}, {"Asin", ""}, {"Atan", ""}, {"Ceil", ""}, {"Cos", ""}, {"Exp", ""},
        {"Dropout", "Identity"}, {"Floor", ""}, {"Identity", ""}, {"Log", ""}, {"LogSoftmax", ""},
        {"Neg", ""}, {"Not", ""}, {"Reciprocal", "Recip"}, {"Relu", ""}, {"Sigmoid", ""},
        {"Sin", ""}, {"Softmax", ""}, {"Softplus", ""}, {"Softsign", ""}, {"Sqrt", ""}, {"Tan", ""},
        {"Tanh", ""}, {"GlobalAveragePool", "GlobalAvgPool"}, {"ArgMax", "ReduceArgmax"},
        {"ArgMin", "ReduceArgmin"}}},
      {{"x"}, Float("alpha", "1"), image,
       {{"Celu", ""}, {"Elu", ""}, {"LeakyRelu", ""}, {"ThresholdedRelu", ""}}},
      {{"x"}, Ints("axes", "2, 3") + Int("keepdims", "0"), "(x) -> float32 NC",
       {{"ReduceL1", ""}, {"ReduceL2", ""}, {"ReduceLogSum", "ReduceLognAdd"}, {"ReduceMax", ""},
        {"ReduceLogSumExp", "ReduceLognAddExp"}, {"ReduceMean", "ReduceAvg"}, {"ReduceMin", ""},
        {"ReduceProd", "ReduceMul"}, {"ReduceSum", "ReduceAdd"},
        {"ReduceSumSquare", "ReduceAddSquare"}, {"Squeeze", ""}, {"Flatten", ""}}},
      {{"x", "w"}, Strides(), "(x, w) -> float32 NCHW",
       {{"Conv", "Conv2d"}, {"ConvTranspose", "Conv2dTranspose"}}},
      {{"x"}, Window(), image, {{"AveragePool", "AvgPool"}, {"MaxPool", ""}}},
      {{"x"}, Int("blocksize", "2"), image, {{"DepthToSpace", ""}, {"SpaceToDepth", ""}}},
      {{"x", "c"}, "", "(x, c, -) -> float32 NCHW", {{"Gemm", ""}, {"MatMul", "Gemm"}}},
      {{"x"}, "", "(x) -> int32 C", {{"Shape", ""}}},
      {{"x"}, Int("to", "10"), "(x) -> float16 NCHW", {{"Cast", ""}}},
      {{"x", "c", "c"}, "", image, {{"Clip", ""}}},
      {{"x"}, Float("alpha", "1") + Float("gamma", "1"), image, {{"Selu", ""}}},
      {{"x"}, Int("size", "1") + Float("alpha", "1") + Float("beta", "1") + Float("bias", "1"),
       image, {{"LRN", ""}}},
      {{"x", "c", "d", "e", "f"}, Float("epsilon", "1"), "(x, e, f, c, d) -> float32 NCHW",
       {{"BatchNormalization", "BatchNorm"}}},
      {{"x", "c"}, "", "(x, c, y/zero_point) -> uint8 NCHW", {{"QuantizeLinear", ""}}},
      {{"c", "d"}, Int("axis", "0"), "(c, d, y/axis) -> float32 C", {{"Concat", ""}}},
      {{}, Int("value_int", "1"), "() -> int32 Scalar", {{"Constant", "Const"}}},
      {{"x", "i"}, "", "(x, i) -> float32 NCHW", {{"Reshape", ""}}},
      {{"c"}, Ints("axes", "0"), "(c) -> float32 NC", {{"Unsqueeze", ""}}},
      {{"x"}, Ints("perm", "0, 2, 3, 1"), "(x) -> float32 NHWC", {{"Transpose", "Identity"}}},
      {{"c"}, Ints("pads", "1, 1"), "(c) -> float32 C", {{"Pad", ""}}},
      {{"x", "i", "j", "k", "l"}, "", "(x, k, i, j, l) -> float32 NCHW", {{"Slice", ""}}},
      {{"x", "j"}, "", image + ", int32 NCHW", {{"TopK", ""}}},
      {{"x", "none", "c"}, "", "(x, -, c) -> float32 NCHW", {{"Resize", "ResizeNearest"}}},
      {{"x"}, Floats("scales", "1, 1, 2, 2"), "(x, y/Size, -) -> float32 NCHW",
       {{"Upsample", "ResizeNearest"}}},
  };
  // clang-format on
}

TEST(OnnxConverters, EveryOperatorBecomesItsKind) {
  std::string front = Image() + Weights() + FloatList("none", {});
  for (const char* name : {"c", "d", "e", "f"}) front += FloatList(name, {1, 2});
  for (const char* name : {"i", "j", "k", "l"}) front += Int64List(name, {0, -1, 1});
  size_t count = 0;
  for (const Family& family : Families()) {
    for (const auto& [op_type, kind] : family.kinds) {
      const GraphPtr graph = Import(front + Node(op_type, family.inputs, family.attributes));
      EXPECT_EQ(Summary(graph.get(), "y"),
                "y = " + (kind.empty() ? op_type : kind) + family.result);
      EXPECT_THAT(OutputNames(graph.get()), testing::IsSubsetOf({"x", "y"})) << op_type;
      ++count;
    }
  }
  EXPECT_EQ(count, 82U);
}

TEST(OnnxConverters, ScalarAttributesReachTheirFields) {
  const std::string floats = Float("alpha", "1.5") + Float("beta", "2") + Float("bias", "3") +
                             Float("gamma", "4") + Float("min", "5") + Float("max", "6");
  EXPECT_EQ(Convert<LeakyReluParams>(Node("LeakyRelu", {"x"}, floats)).alpha, 1.5);
  EXPECT_EQ(Convert<EluParams>(Node("Elu", {"x"}, Int("alpha", "1") + floats)).alpha, 0);
  const auto selu = Convert<SeluParams>(Node("Selu", {"x"}, floats));
  EXPECT_THAT(std::tie(selu.alpha, selu.gamma), testing::FieldsAre(1.5, 4));
  const auto clip = Convert<ClipParams>(Node("Clip", {"x"}, floats));
  EXPECT_THAT(std::tie(clip.min, clip.max), testing::FieldsAre(5, 6));
  const auto lrn = Convert<LRNParams>(Node("LRN", {"x"}, floats + Int("size", "7")));
  EXPECT_THAT(std::tie(lrn.size, lrn.alpha, lrn.beta, lrn.bias, lrn.flag),
              testing::FieldsAre(7, 1.5, 2, 3, true));
  const std::string norm =
      Node("BatchNormalization", {"x", "c", "c", "c", "c"}, Float("epsilon", "8"));
  EXPECT_EQ(Convert<BatchNormParams>(FloatList("c", {1, 2}) + norm).epsilon, 8);

  const std::string block = Int("blocksize", "2");
  EXPECT_EQ(Convert<SpaceToDepthParams>(Node("SpaceToDepth", {"x"}, block)).blocksize, 2);
  for (const std::string mode : {"CRD", "crd", "DCR"}) {
    const auto params =
        Convert<DepthToSpaceParams>(Node("DepthToSpace", {"x"}, block + String("mode", mode)));
    EXPECT_THAT(std::tie(params.blocksize, params.crd_mode), testing::FieldsAre(2, mode == "CRD"));
  }
}

TEST(OnnxConverters, MatrixProducts) {
  const auto fields = [](const std::string& node) {
    const auto gemm = Convert<GemmParams>(node);
    return std::tuple(gemm.input_c != nullptr, gemm.alpha, gemm.beta, gemm.trans_a, gemm.trans_b);
  };
  const std::string attributes = Float("alpha", "2") + Float("beta", "3") + Int("transA", "1");
  EXPECT_THAT(fields(Node("Gemm", {"x", "x", "x"}, attributes)),
              testing::FieldsAre(true, 2, 3, true, false));
  EXPECT_THAT(fields(Node("Gemm", {"x", "x"}, Int("transB", "1"))),
              testing::FieldsAre(false, 1, 1, false, true));
  EXPECT_THAT(fields(Node("MatMul", {"x", "x"}, attributes)),
              testing::FieldsAre(false, 1, 1, false, false));
}

TEST(OnnxConverters, QuantizeLinearSuppliesAMissingZeroPoint) {
  const GraphPtr graph =
      Import(Image() + FloatList("s", {1}) + Initializer("z", kUint8, "int32_data: 9") +
             Node("QuantizeLinear", {"x", "s", "z"}, "", "q") + Node("QuantizeLinear", {"x", "s"}));
  EXPECT_EQ(Summary(graph.get(), "q"), "q = QuantizeLinear(x, s, z) -> uint8 NCHW");
  EXPECT_EQ(Summary(graph.get(), "y/zero_point"), "y/zero_point = Const() -> uint8 Scalar");
  EXPECT_THAT(ValuesOf<uint8_t>(graph, "y/zero_point"), ElementsAre(0));
}

TEST(OnnxConverters, Axes) {
  const auto sum = Convert<ReduceAddParams>(Node("ReduceSum", {"x"}, Ints("axes", "-1, 1")));
  EXPECT_THAT(std::tie(sum.axes, sum.keep_dims), testing::FieldsAre(ElementsAre(3, 1), true));
  EXPECT_EQ(Convert<ReduceAddParams>(Node("ReduceSum", {"x"}, Ints("axes", ""))).axes.size(), 4U);
  EXPECT_THAT(Convert<ReduceArgmaxParams>(Node("ArgMax", {"x"}, Ints("axes", "2"))).axes,
              ElementsAre(0));
  EXPECT_THAT(Convert<ReduceArgminParams>(Node("ArgMin", {"x"}, Int("axis", "2"))).axes,
              ElementsAre(2));

  auto top = Convert<TopKParams>(Node("TopK", {"x"}, Int("k", "5")));
  EXPECT_THAT(std::tie(top.axis, top.k), testing::FieldsAre(3, 5));
  top = Convert<TopKParams>(Int64List("k", {7}) + Node("TopK", {"x", "k"}, Int("axis", "1")));
  EXPECT_THAT(std::tie(top.axis, top.k), testing::FieldsAre(1, 7));
}

TEST(OnnxConverters, ANegativeConcatAxisCountsFromTheInputsRank) {
  const auto axis = [](const std::string& input, const std::string& value) {
    const std::string concat = Node("Concat", {input, input}, Int("axis", value));
    return ValuesOf<int32_t>(Import(Image() + Input("c", {2}) + concat), "y/axis");
  };
  EXPECT_THAT(axis("c", "-1"), ElementsAre(0));
  EXPECT_THAT(axis("x", "-1"), ElementsAre(3));
  EXPECT_THAT(axis("c", "3"), ElementsAre(3));
}

TEST(OnnxConverters, ConvolutionsAndPoolsTakeTheirWindows) {
  const std::string all = Window() + Ints("dilations", "6, 7") + Ints("pads", "1, 2, 3, 4") +
                          Int("group", "2") + Int("ceil_mode", "1") + Ints("output_shape", "8, 9") +
                          Ints("output_padding", "0, 1");
  const auto expect_window = [](const auto& params) {
    EXPECT_THAT(std::tie(params.padding_type, params.strides, params.dilations, params.pads_begin,
                         params.pads_end),
                testing::FieldsAre(OBX_PADDING_EXPLICIT, ElementsAre(2, 3), ElementsAre(6, 7),
                                   ElementsAre(1, 2), ElementsAre(3, 4)));
  };
  const auto conv =
      Convert<Conv2DTransposeParams>(Weights() + Node("ConvTranspose", {"x", "w"}, all));
  expect_window(conv);
  EXPECT_THAT(std::tie(conv.groups, conv.output_shape, conv.output_padding),
              testing::FieldsAre(2, ElementsAre(8, 9), ElementsAre(0, 1)));
  const auto pool = Convert<MaxPoolParams>(Node("MaxPool", {"x"}, all));
  expect_window(pool);
  EXPECT_THAT(std::tie(pool.kernel_size, pool.ceil_mode), testing::FieldsAre(ElementsAre(4, 5), 1));

  const auto plain = Convert<ConvParams>(
      Weights() + Node("Conv", {"x", "w"}, Strides() + Ints("output_shape", "-1")));
  EXPECT_THAT(std::tie(plain.groups, plain.dilations, plain.pads_end),
              testing::FieldsAre(1, ElementsAre(1, 1), ElementsAre(0, 0)));

  const std::map<std::string, PaddingType> paddings = {{"NOTSET", OBX_PADDING_EXPLICIT},
                                                       {"VALID", OBX_PADDING_VALID},
                                                       {"SAME_UPPER", OBX_PADDING_SAME_UPPER},
                                                       {"SAME_LOWER", OBX_PADDING_SAME_LOWER}};
  for (const auto& [name, type] : paddings) {
    const std::string node = Node("AveragePool", {"x"}, all + String("auto_pad", name));
    EXPECT_EQ(Convert<AvgPoolParams>(node).padding_type, type);
  }
}

TEST(OnnxConverters, ABiasAddStandsForItsConvolution) {
  const GraphPtr graph =
      Import(Image() + Weights() + FloatList("b", {1, 2}) +
             Node("Conv", {"x", "w", "b"}, Strides(), "c") + Node("Relu", {"c"}));
  EXPECT_THAT(
      Summaries(graph.get()),
      ElementsAre(testing::_, "w = Const() -> float32 OIHW", "b = Const() -> float32 C",
                  "c = Conv2d(x, w) -> float32 NCHW", "c/BiasAdd = BiasAdd(c, b) -> float32 NCHW",
                  "y = Relu(c/BiasAdd) -> float32 NCHW"));
}

TEST(OnnxConverters, Pad) {
  const std::map<std::string, PadMode> modes = {{"edge", OBX_PAD_MODE_EDGE},
                                                {"reflect", OBX_PAD_MODE_REFLECT},
                                                {"REFLECT", OBX_PAD_MODE_CONSTANT}};
  const std::string attributes = Ints("pads", "0, 0, 1, 2, 0, 0, 3, 4") + Float("value", "5");
  for (const auto& [name, mode] : modes) {
    const auto pad = Convert<PadParams>(Node("Pad", {"x"}, attributes + String("mode", name)));
    EXPECT_THAT(std::tie(pad.mode, pad.value, pad.pads_begin, pad.pads_end),
                testing::FieldsAre(mode, 5, ElementsAre(0, 0, 1, 2), ElementsAre(0, 0, 3, 4)));
  }
}

TEST(OnnxConverters, SliceMakesClampedConstantsOfItsAttributes) {
  const std::string bounds =
      Ints("starts", "1, -4294967296") + Ints("ends", "9223372036854775807, 2");
  const GraphPtr graph = Import(Image() + Node("Slice", {"x"}, bounds + Ints("axes", "2, 3")) +
                                Node("Slice", {"x"}, bounds, "z"));
  EXPECT_EQ(Summary(graph.get(), "y"),
            "y = Slice(x, y/axes, y/starts, y/ends, y/strides) -> float32 NCHW");
  EXPECT_EQ(Summary(graph.get(), "z"),
            "z = Slice(x, -, z/starts, z/ends, z/strides) -> float32 NCHW");
  EXPECT_THAT(ValuesOf<int32_t>(graph, "y/axes"), ElementsAre(2, 3));
  EXPECT_THAT(ValuesOf<int32_t>(graph, "y/starts"), ElementsAre(1, INT32_MIN));
  EXPECT_THAT(ValuesOf<int32_t>(graph, "y/ends"), ElementsAre(INT32_MAX, 2));
  EXPECT_THAT(ValuesOf<int32_t>(graph, "y/strides"), ElementsAre(1, 1));
}

TEST(OnnxConverters, OnlyAReshapeToZeroAndMinusOneFlattens) {
  const auto summary = [](const std::string& shape) {
    return Summary(Import(Image() + shape + Node("Reshape", {"x", "s"})).get(), "y");
  };
  EXPECT_EQ(summary(Int64List("s", {0, -1})), "y = Flatten(x) -> float32 NC");
  EXPECT_EQ(summary(Int64List("s", {-1, 0})), "y = Reshape(x, s) -> float32 NCHW");
  EXPECT_EQ(summary(Node("Shape", {"x"}, "", "s")), "y = Reshape(x, s) -> float32 NCHW");
}

std::string ResizeInputs() {
  return FloatList("none", {}) + FloatList("whole", {0, 0, 1, 1}) + FloatList("part", {0.5, 1}) +
         FloatList("scales", {1, 1, 2, 2}) + Int64List("sizes", {0, 2, 16, 16}) +
         Int64List("no_sizes", {});
}

TEST(OnnxConverters, ResizeAssignsRolesByOperatorSet) {
  const std::string front = Image() + ResizeInputs();
  const std::string old_form = front + Node("Resize", {"x", "scales"}, String("mode", "cubic"));
  EXPECT_EQ(Summary(Import(old_form, 10).get(), "y"),
            "y = ResizeBicubic(x, -, scales) -> float32 NCHW");
  EXPECT_EQ(NodeOutcome(old_form, 11), Unsupported("Input roi is not supported"));
  EXPECT_EQ(NodeOutcome(old_form, 9), BadModel("Operation Resizedoes not exist in the opset 9"));
  EXPECT_THAT(ImportModel("graph { " + old_form + "}").outcome.message,
              testing::EndsWith("opset 0"));
  EXPECT_EQ(NodeOutcome(front + Node("Resize", {"x", "scales", "scales"}), 10),
            BadModel("Unexpected number of inputs: 3"));

  const std::string log = CaptureLog([&] {
    const GraphPtr graph = Import(front + Node("Resize", {"x", "whole", "none", "sizes"}));
    EXPECT_THAT(Summaries(graph.get()),
                ElementsAre(testing::_, "sizes = Const() -> int32 C",
                            "y = ResizeNearest(x, sizes, -) -> float32 NCHW"));
  });
  EXPECT_THAT(log, HasSubstr("WARN: roi is empty. Ignore it and remove from graph\n"
                             "WARN: scales is empty. Ignore it and remove from graph\n"));
}

TEST(OnnxConverters, ResizeRefusals) {
  const auto resize = [](const Names& inputs, const std::string& attributes = "") {
    return ResizeInputs() + Node("Resize", inputs, attributes);
  };
  ExpectRefusals({
      {resize({"x", "part", "scales"}), Unsupported("Input roi is not supported")},
      {resize({"x", "none", "scales", "sizes"}), Unsupported("Input scales is not supported")},
      {resize({"none", "none", "scales"}), BadModel("Input X does not exist")},
      {resize({"x", "none", "none"}), BadModel("Input scales does not exist")},
      {resize({"x", "none", "none", "no_sizes"}), BadModel("Input sizes does not exist")},
      {resize({}), Internal("invalid map<K, T> key")},
      {resize({"x", "none"}), Internal("invalid map<K, T> key")},
      {resize({"x", "x", "x", "x", "x"}), BadModel("Unexpected number of inputs: 5")},
      {resize({"x", "none", "scales"}, String("mode", "linear")),
       Unsupported("Unsupported interpolation mode: linear")},
  });
}

TEST(OnnxConverters, OnlyAResizeTakesAnInitializerWithoutData) {
  const std::string inputs = ResizeInputs() + Initializer("roi", kFloat, "dims: 8");
  const std::string resize = Node("Resize", {"x", "roi", "scales"}, "", "r");
  EXPECT_THAT(
      OutputNames(Import(Image() + inputs + resize + Node("Resize", {"x", "roi", "scales"})).get()),
      ElementsAre("r", "y"));

  const std::string relu = Node("Relu", {"roi"});
  const Outcome refused = BadModel("Tensor roi is empty");
  ExpectRefusals({
      {inputs + relu + resize, refused},
      {inputs + resize + relu, refused},
      // A node that makes no Const of its own finds the Resize's.
      {inputs + resize + Node("Elu", {"roi"}, Float("alpha", "1")), refused},
  });
}

TEST(OnnxConverters, UpsampleMultipliesTheInputsShape) {
  const auto upsample = [](const std::string& scales) {
    return Node("Upsample", {"x"}, Floats("scales", scales));
  };
  const GraphPtr graph = Import(Image() + upsample("1, 1, 2, 3"));
  EXPECT_THAT(
      Summaries(graph.get()),
      ElementsAre(testing::_, "x/Shape = Shape(x) -> int32 C", "x/Scale = Const() -> int32 C",
                  "y/Size = Mul(x/Shape, x/Scale) -> int32 C", testing::_));
  EXPECT_THAT(ValuesOf<int32_t>(graph, "x/Scale"), ElementsAre(1, 1, 2, 3));
  ExpectRefusals({
      {upsample("1, 1, 1.5, 1"), DoesNotFit("1.5")},
      {upsample("2147483648"), DoesNotFit("2.14748e+09")},
      {upsample("-inf"), DoesNotFit("-inf")},
      {upsample("nan"), DoesNotFit("nan")},
      {upsample("2, 2"), BadParam("Bad scales parameter: 2, expected: 4")},
      {upsample("1, 1, 1, 1, 1"), BadParam("Bad scales parameter: 5, expected: 4")},
  });
}

TEST(OnnxConverters, RequireTheirAttributesInOrder) {
  const std::map<std::string, Names> required = {
      {"Cast", {"to"}},
      {"Clip", {"min", "max"}},
      {"Concat", {"axis"}},
      {"Conv", {"strides"}},
      {"DepthToSpace", {"blocksize"}},
      {"LeakyRelu", {"alpha"}},
      {"LRN", {"size", "alpha", "beta", "bias"}},
      {"MaxPool", {"strides", "kernel_shape"}},
      {"ReduceSum", {"axes"}},
      {"Selu", {"alpha", "gamma"}},
      {"Slice", {"starts", "ends"}},
      {"SpaceToDepth", {"blocksize"}},
      {"Squeeze", {"axes"}},
      {"TopK", {"k"}},
      {"Upsample", {"scales"}},
  };
  for (const auto& [op_type, names] : required) {
    std::string given;
    for (const std::string& name : names) {
      EXPECT_EQ(NodeOutcome(Image() + Node(op_type, {"x"}, given)), NoAttribute(name)) << op_type;
      given += Ints(name, "1, 1");
    }
  }
}

TEST(OnnxConverters, NeverCutAnIntegerDown) {
  const std::string big = "4294967297";
  for (const std::string& node : {
           Node("ArgMax", {"x"}, Int("axis", big)),
           Node("ArgMax", {"x"}, Int("keepdims", big)),
           Node("Cast", {"x"}, Int("to", big)),
           Node("Conv", {"x", "x"}, Strides() + Int("group", big)),
           Node("Gemm", {"x", "x"}, Int("transA", big)),
           Node("MaxPool", {"x"}, Window() + Int("ceil_mode", big)),
           Node("MaxPool", {"x"}, Window() + Ints("dilations", "1, " + big)),
           Node("ReduceSum", {"x"}, Ints("axes", big)),
           Node("TopK", {"x"}, Int("k", big)),
       }) {
    EXPECT_EQ(NodeOutcome(Image() + node), DoesNotFit(big)) << node;
  }
  ExpectRefusals({{Node("Pad", {"x"}, Ints("pads", "0, 0, 0, 0, 0, 0, 0, 2147483648")),
                   DoesNotFit("2147483648")}});
}

TEST(OnnxConverters, RefuseFormsThatTheyCannotExpress) {
  const std::string fifteen_axes = Ints("axes", Text(Join(std::vector<int>(15, 0))));
  const std::string list = Input("c", {2}, kInt32);
  ExpectRefusals({
      {Node("ReduceSum", {"x"}, fifteen_axes),
       BadParam("Bad num_axes parameter: 15, expected at most: 12")},
      {Node("Unsqueeze", {"x"}, fifteen_axes),
       BadParam("Bad num_axes parameter: 15, expected at most: 14")},
      {Node("Conv", {}, Strides()), BadParam("Expected 2 inputs, got 0: ")},
      {Node("Conv", {"x", "x", "x", "x"}, Strides()),
       BadParam("Expected 3 inputs, got 4: x, x, x, x")},
      {Node("MaxPool", {"x"}, Ints("strides", "1")),
       BadParam("Too few values in attribute strides: [1]")},
      {Node("MaxPool", {"x"}, Window() + Ints("pads", "1, 2, 3")),
       BadParam("Too few values in attribute pads: [1, 2, 3]")},
      {Node("MaxPool", {"x"}, Ints("strides", "-1, 1")), DoesNotFit("-1")},
      {Node("MaxPool", {"x"}, Window() + String("auto_pad", "same_upper")),
       Internal("Unknown padding: same_upper")},
      {list + Node("MaxPool", {"c"}, Window()),
       BadParam("Explicit padding needs two spatial axes, input layout: C")},
      {list + Node("Cast", {"c"}, Int("to", "1")),
       BadParam("Bad to parameter: float32, expected: int32")},
      {Node("Cast", {"x"}, Int("to", "7")), Internal("Unsupported ONNX data type: 7")},
      {Node("Clip", {"x", "x"}), BadModel("Unexpected number of inputs: 2")},
      {Node("TopK", {}), BadModel("Unexpected number of inputs: 0")},
      {Node("TopK", {"x", "x"}), BadModel("Initializer not found :x")},
      {Node("Gemm", {"x"}), BadParam("Expected 3 inputs, got 1: x")},
      {Node("QuantizeLinear", {"x"}), BadModel("Wrong number of inputs: 1, expected: 2 or 3")},
      {Node("Concat", {"x"}, Int("axis", "4")),
       Unsupported("Axis value 4 is out of the range: [-4, 4)")},
      {list + Node("Concat", {"c"}, Int("axis", "-2")),
       Unsupported("Axis value -2 is out of the range: [-1, 1)")},
      {Node("Concat", {}, Int("axis", "-1")), BadParam("Bad num_inputs parameter: 0")},
      {Node("Transpose", {"x"}, Ints("perm", "0, 1, 3, 2")),
       NotImplemented("Unsupported layout transition, input layout: NCHW, axes: [0, 1, 3, 2]")},
      {Node("Pad", {"x"}), BadParam("Bad num_dims parameter: 0, expected: 8")},
      {Node("Slice", {"x"}, Ints("starts", "0") + Ints("ends", "1, 2")),
       Internal(R"(Attributes "starts" size: 1 and "ends" size: 2 mismatch.)")},
      {Node("Slice", {"x", "x", "x"}), BadParam("Bad abstract operation handle")},
  });
}

}  // namespace
}  // namespace OBX::test
