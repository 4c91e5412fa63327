/*
 * Builds operations through their descriptions and checks what the graph records: inputs,
 * attributes and the layout of the first output. AddEveryKind adds one graph with all kinds along
 * with the summaries expected for it, and the later tests use small graphs for the layout rules.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "support/every_kind.h"

namespace OBX::test {
namespace {

std::string AttributesOf(OperationHandle op) { return Attributes(*CheckOperationHandle(op)); }

Layout LayoutOf(OperationHandle op) { return CheckOperationHandle(op)->GetOutputLayout(0); }

TEST(Creators, EveryKindGetsItsInputsAndOutputs) {
  GraphBuilder graph;
  const std::vector<std::string> expected = AddEveryKind(graph);
  EXPECT_EQ(Summaries(graph.Get()), expected);

  // A set, so repeated kinds count once. The number guards against a kind that is dropped from
  // AddEveryKind, which the comparison above would not notice.
  std::set<OpType> kinds;
  for (OperationHandle op : Operations(graph.Get()))
    kinds.insert(CheckOperationHandle(op)->GetType());
  EXPECT_EQ(kinds.size(), 91U);
}

TEST(Creators, RecordsHoldWhatTheDescriptionsGave) {
  GraphBuilder graph;
  AddEveryKind(graph);
  // Values are recorded as given, even odd ones such as blocksize=-3, crd_mode=5 or a Clip whose
  // min exceeds its max. Operations are looked up by name, so the order of the rows does not
  // matter.
  const std::pair<const char*, const char*> cases[] = {
      {"x", "dims=[1 3 0 0]"},
      {"c", "dims=[2] data=[1 2 3 4]"},
      {"z", "dims=[] data=[1]"},
      {"Celu", "alpha=0.5"},
      {"Elu", "alpha=0.5"},
      {"LeakyRelu", "alpha=0.5"},
      {"ThresholdedRelu", "alpha=0.5"},
      {"Selu", "alpha=1.5 gamma=2.5"},
      {"Clip", "min=6 max=0"},
      {"Shape", "input_layout=NCHW"},
      {"DepthToSpace", "blocksize=2 crd_mode=5"},
      {"SpaceToDepth", "blocksize=-3"},
      {"LRN", "size=5 alpha=1 beta=2 bias=3 flag=0"},
      {"Pad", "mode=2 value=1.5 pads_begin=[0 1 -2 3] pads_end=[4 5 6 7]"},
      {"ReduceArgmin", "axes=[0] keep_dims=0 input_layout=NCHW"},
      {"Squeeze", "axes=[2 3] input_layout=NCHW"},
      {"Unsqueeze", "axes=[0 2 3]"},
      {"TopK", "k=10 axis=3 input_layout=NCHW"},
      {"Port", "port=1"},
      {"BatchNorm", "epsilon=0.25"},
      {"Stack", "stack_axis=0"},
      {"Gemm", "alpha=0 beta=2 trans_a=1 trans_b=0"},
      {"Conv2d",
       "padding_type=605 pads_begin=[4 5] pads_end=[6 7] strides=[1 2] dilations=[1 3] groups=8"},
      {"Conv2dTranspose",
       "padding_type=620 pads_begin=[] pads_end=[] strides=[0 0] dilations=[1 1] groups=1 "
       "output_shape=[0 7] output_padding=[]"},
      {"MaxPool",
       "padding_type=605 pads_begin=[5 6] pads_end=[7 8] kernel_size=[3 0] strides=[1 2] "
       "dilations=[4 1] ceil_mode=5"},
      {"GlobalAvgPool",
       "padding_type=620 pads_begin=[] pads_end=[] kernel_size=[] strides=[] dilations=[1 1] "
       "ceil_mode=-1"},
  };
  for (const auto& [name, attributes] : cases) {
    EXPECT_EQ(Attributes(*CheckGraphHandle(graph.Get())->GetOperation(name)->op), attributes)
        << name;
  }
}

TEST(Creators, TheWiderOperandGivesTheLayoutAndTheSecondWinsATie) {
  // The number of dimensions decides: NHWC with four beats C with one, on either side. NHWC and
  // NCHW tie at four, and there the second operand's layout is taken.
  const std::tuple<Layout, Layout, Layout> cases[] = {
      {OBX_LAYOUT_C, OBX_LAYOUT_NHWC, OBX_LAYOUT_NHWC},
      {OBX_LAYOUT_OIHW, OBX_LAYOUT_HW, OBX_LAYOUT_OIHW},
      {OBX_LAYOUT_NHWC, OBX_LAYOUT_NCHW, OBX_LAYOUT_NCHW}};
  for (const auto& [first, second, result] : cases) {
    GraphBuilder graph;
    OperationHandle a = graph.Input("a", first);
    OperationHandle b = graph.Input("b", second);
    EXPECT_EQ(LayoutOf(graph.Add(OBX_OP_MUL, "mul", {.binary = {a, b}})), result);
    EXPECT_EQ(LayoutOf(graph.Add(OBX_OP_GEMM, "gemm", {.gemm = {a, b, nullptr, 1, 1, 0, 0}})),
              result);
  }
}

TEST(Creators, AReductionWithoutAxesTakesThemAll) {
  GraphBuilder graph;
  OperationHandle x = graph.Input("x");
  // The two zeros are keep_dims and the axis count. With no axes given, all four of NCHW are
  // listed, in the order 0 3 1 2, and nothing is left but a scalar.
  OperationHandle all = graph.Add(OBX_OP_REDUCE_ARGMAX, "all", {.reduce = {x, 0, 0, {}}});
  EXPECT_EQ(AttributesOf(all), "axes=[0 3 1 2] keep_dims=0 input_layout=NCHW");
  EXPECT_EQ(LayoutOf(all), OBX_LAYOUT_SCALAR);

  // Any keep_dims other than 0 is stored as 1. The axis -1 counts from the end and becomes 4 - 1 =
  // 3, while the repeated 1 stays in the list. Kept dimensions leave the layout as it was.
  OperationHandle kept = graph.Add(OBX_OP_REDUCE_AVG, "kept", {.reduce = {x, 7, 3, {-1, 1, 1}}});
  EXPECT_EQ(AttributesOf(kept), "axes=[3 1 1] keep_dims=1 input_layout=NCHW");
  EXPECT_EQ(LayoutOf(kept), OBX_LAYOUT_NCHW);
}

TEST(Creators, AxesDecideTheLayout) {
  // For a transpose, entry i names the input axis that becomes output axis i: HWIO with {3, 2, 0,
  // 1} gives O, I, H, W. Squeezing axis 2 of HWC drops the C, and unsqueezing axis 2 of HW adds
  // it. A squeeze without axes cannot tell which dimensions go, so its layout is undefined.
  // Unsqueeze axes may come in any order, as {1, 0} shows.
  const std::tuple<OpType, Layout, std::vector<int32_t>, Layout> cases[] = {
      {OBX_OP_SQUEEZE, OBX_LAYOUT_OIHW, {}, OBX_LAYOUT_UNDEFINED},
      {OBX_OP_SQUEEZE, OBX_LAYOUT_HWC, {2}, OBX_LAYOUT_HW},
      {OBX_OP_TRANSPOSE, OBX_LAYOUT_NHWC, {0, 3, 1, 2}, OBX_LAYOUT_NCHW},
      {OBX_OP_TRANSPOSE, OBX_LAYOUT_HWC, {2, 0, 1}, OBX_LAYOUT_CHW},
      {OBX_OP_TRANSPOSE, OBX_LAYOUT_HWIO, {3, 2, 0, 1}, OBX_LAYOUT_OIHW},
      {OBX_OP_TRANSPOSE, OBX_LAYOUT_NC, {0, 1}, OBX_LAYOUT_NC},
      {OBX_OP_UNSQUEEZE, OBX_LAYOUT_HW, {2}, OBX_LAYOUT_HWC},
      {OBX_OP_UNSQUEEZE, OBX_LAYOUT_SCALAR, {1, 0}, OBX_LAYOUT_NC}};
  for (const auto& [type, input, axes, output] : cases) {
    GraphBuilder graph;
    // The count is set here and the axes are copied in afterwards, as their number varies from
    // case to case. Entries past the count stay zero.
    OpBlock block = {.axes = {graph.Input("x", input), axes.size(), {}}};
    std::ranges::copy(axes, block.axes.axes);
    EXPECT_EQ(LayoutOf(graph.Add(type, "y", block)), output) << Text(input);
  }
}

}  // namespace
}  // namespace OBX::test
