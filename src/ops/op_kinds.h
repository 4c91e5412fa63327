/*
 * Lists the built-in operation kinds once, pairing each parameter record with its printed name,
 * and derives lookup tables from that list. MakeKindTable applies the caller's function to each
 * entry, and FindKind then searches the resulting array by code. The search is binary, so it
 * depends on the order of the list, which is checked at compile time.
 */
#pragma once

#include <algorithm>
#include <array>

#include "ops/params.h"

namespace OBX {

// Carries the record's type as a template argument, so that a `row` lambda can read X::kOpType and
// other static facts of X without constructing a record. Only the name is stored.
template <typename X>
struct OpKind {
  const char* name;
};

// The one list of the built-in kinds, in the order of their codes. A table over all of them is the
// array of what `row` makes of each.
constexpr auto MakeKindTable(auto row) {
  // std::array deduces its element type from the entries, so `row` must return the same type for
  // each kind. A new kind goes where its code falls, not where its name does: Equals stands before
  // Elu, and LogSoftmax before Log.
  return std::array{
      row(OpKind<AbsParams>{"Abs"}),
      row(OpKind<AcosParams>{"Acos"}),
      row(OpKind<AddParams>{"Add"}),
      row(OpKind<AndParams>{"And"}),
      row(OpKind<AsinParams>{"Asin"}),
      row(OpKind<AssignParams>{"Assign"}),
      row(OpKind<AtanParams>{"Atan"}),
      row(OpKind<AvgParams>{"Avg"}),
      row(OpKind<BatchNormParams>{"BatchNorm"}),
      row(OpKind<BiasAddParams>{"BiasAdd"}),
      row(OpKind<CastParams>{"Cast"}),
      row(OpKind<CeilParams>{"Ceil"}),
      row(OpKind<CeluParams>{"Celu"}),
      row(OpKind<ClipParams>{"Clip"}),
      row(OpKind<ConcatParams>{"Concat"}),
      row(OpKind<ConstParams>{"Const"}),
      row(OpKind<ConvParams>{"Conv2d"}),
      row(OpKind<Conv2DDepthwiseParams>{"Conv2dDepthwise"}),
      row(OpKind<Conv2DTransposeParams>{"Conv2dTranspose"}),
      row(OpKind<CosParams>{"Cos"}),
      row(OpKind<DepthToSpaceParams>{"DepthToSpace"}),
      row(OpKind<DivParams>{"Div"}),
      row(OpKind<EqualsParams>{"Equals"}),
      row(OpKind<EluParams>{"Elu"}),
      row(OpKind<ExpParams>{"Exp"}),
      row(OpKind<FillParams>{"Fill"}),
      row(OpKind<FlattenParams>{"Flatten"}),
      row(OpKind<FloorParams>{"Floor"}),
      row(OpKind<GemmParams>{"Gemm"}),
      row(OpKind<GreaterParams>{"Greater"}),
      row(OpKind<IdentityParams>{"Identity"}),
      row(OpKind<LeakyReluParams>{"LeakyRelu"}),
      row(OpKind<LessParams>{"Less"}),
      row(OpKind<LRNParams>{"LRN"}),
      row(OpKind<LogSoftmaxParams>{"LogSoftmax"}),
      row(OpKind<LogParams>{"Log"}),
      row(OpKind<MaxParams>{"Max"}),
      row(OpKind<MinParams>{"Min"}),
      row(OpKind<MulParams>{"Mul"}),
      row(OpKind<NegParams>{"Neg"}),
      row(OpKind<NotParams>{"Not"}),
      row(OpKind<PadParams>{"Pad"}),
      row(OpKind<OrParams>{"OBX_OP_OR"}),  // Deliberately not "Or": callers see this text.
      row(OpKind<PReluParams>{"ParametricRelu"}),
      row(OpKind<PlaceholderParams>{"Placeholder"}),
      row(OpKind<AvgPoolParams>{"AvgPool"}),
      row(OpKind<GlobalAvgPoolParams>{"GlobalAvgPool"}),
      row(OpKind<MaxPoolParams>{"MaxPool"}),
      row(OpKind<PortParams>{"Port"}),
      row(OpKind<PowParams>{"Pow"}),
      row(OpKind<QuantizeLinearParams>{"QuantizeLinear"}),
      row(OpKind<RecipParams>{"Recip"}),
      row(OpKind<ReduceAddParams>{"ReduceAdd"}),
      row(OpKind<ReduceAddSquareParams>{"ReduceAddSquare"}),
      row(OpKind<ReduceArgmaxParams>{"ReduceArgmax"}),
      row(OpKind<ReduceArgminParams>{"ReduceArgmin"}),
      row(OpKind<ReduceAvgParams>{"ReduceAvg"}),
      row(OpKind<ReduceL1Params>{"ReduceL1"}),
      row(OpKind<ReduceL2Params>{"ReduceL2"}),
      row(OpKind<ReduceLognAddParams>{"ReduceLognAdd"}),
      row(OpKind<ReduceLognAddExpParams>{"ReduceLognAddExp"}),
      row(OpKind<ReduceMaxParams>{"ReduceMax"}),
      row(OpKind<ReduceMinParams>{"ReduceMin"}),
      row(OpKind<ReduceMulParams>{"ReduceMul"}),
      row(OpKind<ReluParams>{"Relu"}),
      row(OpKind<Relu6Params>{"Relu6"}),
      row(OpKind<ReshapeParams>{"Reshape"}),
      row(OpKind<ResizeNearestParams>{"ResizeNearest"}),
      row(OpKind<ResizeBicubicParams>{"ResizeBicubic"}),
      row(OpKind<RsqrtParams>{"Rsqrt"}),
      row(OpKind<SeluParams>{"Selu"}),
      row(OpKind<ShapeParams>{"Shape"}),
      row(OpKind<SigmoidParams>{"Sigmoid"}),
      row(OpKind<SinParams>{"Sin"}),
      row(OpKind<SliceParams>{"Slice"}),
      row(OpKind<SoftmaxParams>{"Softmax"}),
      row(OpKind<SoftplusParams>{"Softplus"}),
      row(OpKind<SoftsignParams>{"Softsign"}),
      row(OpKind<SpaceToDepthParams>{"SpaceToDepth"}),
      row(OpKind<SqrtParams>{"Sqrt"}),
      row(OpKind<SqueezeParams>{"Squeeze"}),
      row(OpKind<StackParams>{"Stack"}),
      row(OpKind<SubParams>{"Sub"}),
      row(OpKind<TanParams>{"Tan"}),
      row(OpKind<TanhParams>{"Tanh"}),
      row(OpKind<ThresholdedReluParams>{"ThresholdedRelu"}),
      row(OpKind<TopKParams>{"TopK"}),
      row(OpKind<TransposeParams>{"Transpose"}),
      row(OpKind<UnsqueezeParams>{"Unsqueeze"}),
      row(OpKind<VariableParams>{"Variable"}),
      row(OpKind<XorParams>{"Xor"}),
  };
}

// Reduces each kind to its bare code and checks that the codes do not descend, so an entry put in
// the wrong place stops the build instead of making FindKind miss it. Equal neighbours count as
// sorted, so whoever adds a kind must also see that its code is not taken.
static_assert(std::ranges::is_sorted(MakeKindTable([]<typename X>(OpKind<X>) {
  return X::kOpType;
})));

// The row of such a table whose `type` is the given one, or null.
template <typename Row, size_t N>
const Row* FindKind(const std::array<Row, N>& table, OpType type) {
  // Finds the first row whose code is not below `type`. With codes 2, 5 and 9, a search for 5
  // stops at 5, a search for 6 stops at 9, and a search for 10 reaches the end.
  const auto row = std::ranges::lower_bound(table, type, {}, &Row::type);
  // The test for the end comes first, as the end must not be dereferenced; the test for equality
  // then turns the 9 found for 6 into null. The result points into `table`, so the table must
  // outlive it, and a temporary table will not do.
  return row != table.end() && row->type == type ? &*row : nullptr;
}

}  // namespace OBX
