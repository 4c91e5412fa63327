/*
 * Checks how TensorFlow nodes turn into operations, from the parameters they copy to the errors
 * they end in. Each graph is put together as text from small pieces, imported, and then judged by
 * one operation's record, by the summaries of the whole graph or by the outcome. The node under
 * test has to be called "n" where ImportN or ExpectRefusals is used, as both look for that name.
 * The packing of constant values is tested directly, without a graph.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "import/tf/const_data.h"
#include "import/tf/graph_text.h"

namespace OBX::test::tf {
namespace {

using testing::ElementsAre;

// Imports a node whose only input is the default float image and returns its record by value. X
// must be the record type that the operation ends up with, which need not share the node's name.
template <typename X>
X OnImage(const std::string& op, const std::string& attributes) {
  return ImportN<X>(Input("x") + Node("n", op, {"x"}, attributes));
}

// The list becomes an int32 Const "c", the second input of "n". The text doesn't define "x", so
// the caller has to put it in front.
std::string WithList(const std::string& op, const Int32s& values,
                     const std::string& attributes = "") {
  return IntList("c", values) + Node("n", op, {"x", "c"}, attributes);
}

TEST(TfConverters, CopyTheirAttributes) {
  EXPECT_EQ(OnImage<LeakyReluParams>("LeakyRelu", Attr("alpha", "f: 0.25")).alpha, 0.25F);
  // An alpha on an Elu isn't copied: the node says 1 and the record holds 0.
  EXPECT_EQ(OnImage<EluParams>("Elu", Int("alpha", 1)).alpha, 0.0F);
  const auto selu = OnImage<SeluParams>("Selu", Attr("alpha", "f: 2") + Attr("gamma", "f: 3"));
  EXPECT_EQ(std::pair(selu.alpha, selu.gamma), std::pair(2.0F, 3.0F));
  const auto depth = OnImage<DepthToSpaceParams>("DepthToSpace", Int("block_size", 2));
  EXPECT_EQ(std::pair(depth.blocksize, depth.crd_mode), std::pair(2, 0));
  EXPECT_EQ(OnImage<SpaceToDepthParams>("SpaceToDepth", Int("block_size", 4)).blocksize, 4);
  EXPECT_EQ(OnImage<SqueezeParams>("Squeeze", Ints("squeeze_dims", {1, 2})).axes, (Uint32s{1, 2}));
  // One Const fills all five inputs. It has a shape of 3 but no values, which is enough here since
  // the import doesn't read them.
  const std::string norm = Node("n", "FusedBatchNorm", Names(5, "c"), Attr("epsilon", "f: 0.5"));
  EXPECT_EQ(ImportN<BatchNormParams>(Const("c", {3}) + norm).epsilon, 0.5F);
}

TEST(TfConverters, CopyTheirConstantsAndLeaveThemAsOutputs) {
  // Only the first element of the list is taken as k, so the 6 has no effect. The axis is the last
  // of the four dimensions. Once k is copied nothing uses "c", and it stays in the graph as an
  // output.
  const GraphPtr graph = Import(Input("x") + WithList("TopKV2", {5, 6}));
  const auto& top = ParamsOf<TopKParams>(graph.get(), "n");
  EXPECT_EQ(std::pair(top.axis, top.k), std::pair(3, 5));
  EXPECT_THAT(OutputNames(graph.get()), ElementsAre("c", "n"));

  // A negative axis counts from the end: -1 + 4 dimensions = 3.
  const auto mean = ImportN<ReduceAvgParams>(
      Input("x") + WithList("Mean", {1, -1}, Attr("keep_dims", "b: true")));
  EXPECT_EQ(mean.axes, (Uint32s{1, 3}));
  EXPECT_TRUE(mean.keep_dims);
}

TEST(TfConverters, EveryUserOfARelu6GetsItsLimit) {
  // A Relu6 becomes a Relu and a Min with the constant 6, and whoever reads "r" must get the Min,
  // or the limit would be lost. The readers here are a plain input, the port "r:0" and the initial
  // value of a variable.
  const GraphPtr graph = Import(Input("x", {2}, "DT_HALF") + Node("r", "Relu6", {"x"}) +
                                Node("n", "Add", {"r", "r:0"}) + Node("v", "VariableV2", {}) +
                                Node("init", "Assign", {"v", "r"}));
  EXPECT_THAT(
      Summaries(graph.get()),
      ElementsAre("x = Placeholder() -> float16 C", "r = Relu(x) -> float16 C",
                  "r/Relu6_const = Const() -> float16 Scalar",
                  "r/Min = Min(r, r/Relu6_const) -> float16 C", "r:0 = Port(r/Min) -> float16 C",
                  "n = Add(r/Min, r:0) -> float16 C", "v = Variable(r/Min) -> float16 C"));
  // The limit has the type of the input, and 0x4600 is 6 as a half.
  EXPECT_THAT(ValuesOf<uint16_t>(graph, "r/Relu6_const"), ElementsAre(0x4600));
}

TEST(TfConverters, PackValuesByTruncation) {
  using OBX::tf::PackTensorData;
  // The step between halves just below 2 is 2^-10, so 1.9999 is cut to 0x3FFF, where rounding to
  // nearest would give 2. One and a half times the smallest subnormal is cut to 1, and half of it,
  // negated, to minus zero. Values beyond the range become infinities as halves. As int32, -1e30
  // stops at INT32_MIN and NaN becomes 0. The sign of a half NaN is left open.
  const float values[] = {1.9999F, -2.5F, 0x1.8p-24F, -0x1p-25F, 65536, -1e30F, NAN};
  EXPECT_THAT(
      UnpackTensorData<uint16_t>(PackTensorData(values, OBX_DTYPE_FLOAT16)),
      ElementsAre(0x3FFF, 0xC100, 1, 0x8000, 0x7C00, 0xFC00, testing::AnyOf(0x7E00, 0xFE00)));
  EXPECT_THAT(UnpackTensorData<int32_t>(PackTensorData(values, OBX_DTYPE_INT32)),
              ElementsAre(1, -2, 0, 0, 65536, INT32_MIN, 0));
  EXPECT_EQ(UnpackTensorData<float>(PackTensorData(values, OBX_DTYPE_FLOAT32))[1], -2.5F);
  EXPECT_EQ(Try([&] { PackTensorData(values, DataType{}); }), BadParam("Undefined dtype"));
  EXPECT_EQ(Try([&] { PackTensorData(values, OBX_DTYPE_UINT8); }),
            Internal("Unsupported data type uint8"));
}

TEST(TfConverters, Pads) {
  // The table holds a pair of begin and end for each of four dimensions, so the even places go to
  // pads_begin and the odd ones to pads_end.
  const Int32s table = {0, 1, 2, 3, 4, 5, 6, 7};
  const auto pad =
      ImportN<PadParams>(Input("x") + WithList("Pad", table, String("mode", "REFLECT")));
  EXPECT_EQ(pad.mode, OBX_PAD_MODE_CONSTANT);
  EXPECT_THAT(pad.pads_begin, ElementsAre(0, 2, 4, 6));
  EXPECT_THAT(pad.pads_end, ElementsAre(1, 3, 5, 7));
  EXPECT_EQ(ImportN<PadParams>(Input("x") + WithList("MirrorPad", table)).mode,
            OBX_PAD_MODE_REFLECT);

  // The padding value is a scalar Const of varying type, and the record always holds it as a
  // float. The half 0xC100 is the bit pattern of -2.5.
  const auto value_of = [&](const std::string& data, const std::string& type) {
    return ImportN<PadParams>(Input("x") + IntList("c", table) + Const("v", {}, data, type) +
                              Node("n", "PadV2", {"x", "c", "v"}))
        .value;
  };
  EXPECT_EQ(value_of("float_val: 1.5", "DT_FLOAT"), 1.5F);
  EXPECT_EQ(value_of("int_val: -3", "DT_INT32"), -3.0F);
  EXPECT_EQ(value_of("half_val: 0xC100", "DT_HALF"), -2.5F);
}

TEST(TfConverters, Refusals) {
  // The lists of axes are one longer than the limit in their message: 15 against 14, and 13
  // against 12. ConcatV2 expects an input for the axis besides its N, so the largest int64 gives
  // 9223372036854775808, a sum that must not overflow. Where "x" stands in for a constant, the
  // node is refused because "x" is a Placeholder.
  ExpectRefusals(
      Input("x"),
      {
          {Node("n", "Elu", {"y"}), OperationNotFound("y")},
          {Node("n", "Selu", {"x"}), Missing("alpha")},
          {Node("n", "DepthToSpace", {"x"}, Int("block_size", kWide)), TooWide()},
          {Node("n", "Pack", {"y"}), Missing("N")},
          {Node("n", "Pack", {"x"}, Int("N", kWide)), TooWide()},
          {Node("n", "Pack", {"x"}, Int("N", 1) + Int("axis", kWide)), TooWide()},
          {Node("n", "Pack", {"x"}, Int("N", 1) + Int("axis", 1)),
           Unsupported("Bad stack_axis parameter: 1, expected: 0")},
          {Node("n", "Pack", {}, Int("N", -1)), Internal("Bad N parameter: -1")},
          {Node("n", "ConcatV2", {}, Int("N", -1)), Internal("Bad N parameter: -1")},
          {Node("n", "ConcatV2", {"x"}, Int("N", INT64_MAX)),
           Internal("Expected 9223372036854775808 inputs, got 1: x")},
          {Node("n", "Squeeze", {"x"}, Ints("squeeze_dims", Dims(15))),
           Internal("Too many axes: 15, expected at most: 14")},
          {WithList("Transpose", Int32s(15)), Internal("Too many axes: 15, expected at most: 14")},
          {WithList("Sum", Int32s(13)), Internal("Too many axes: 13, expected at most: 12")},
          {Node("n", "Sum", {"x", "x"}), NotConst()},
          {Const("k", {}, "", "DT_HALF") + Node("n", "TopKV2", {"x", "k"}),
           Internal("Constant k has no value")},
          {WithList("Pad", Int32s(6)), BadParam("Bad num_dims parameter: 6, expected: 8")},
          {WithList("MirrorPad", Int32s(8), String("mode", "SYMMETRIC")),
           BadParam("symmetric pad mode is not supported")},
          {IntList("c", Int32s(8)) + Node("n", "PadV2", {"x", "c", "x"}), NotConst()},
          {WithList("ResizeBicubic", {4, 4}), Missing("align_corners")},
          {WithList("ResizeBicubic", {4, 4}, Attr("align_corners", "b: true")),
           Unsupported("align_corners is unsupported")},
      });
}

}  // namespace
}  // namespace OBX::test::tf
