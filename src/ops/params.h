// The parameter records of the built-in kinds, by family. Axes are never negative here, and a pair
// is {height, width} or empty.
#pragma once

#include <cfloat>
#include <cstdint>
#include <vector>

#include "ombrix.h"
#include "ops/basic_params.h"
#include "ops/tensor.h"

namespace OBX {

struct UnaryOpParams : BasicParams {
  // Passes the field itself by reference, so `visit` can replace the input as well as read it.
  void ForEachInput(auto visit) { visit(input); }

  const Tensor* input = nullptr;
};

// The output lists say all there is to say of a Cast or a Transpose.
struct AbsParams : KindParams<OBX_OP_ABS, UnaryOpParams> {};
struct AcosParams : KindParams<OBX_OP_ACOS, UnaryOpParams> {};
struct AsinParams : KindParams<OBX_OP_ASIN, UnaryOpParams> {};
struct AtanParams : KindParams<OBX_OP_ATAN, UnaryOpParams> {};
struct CastParams : KindParams<OBX_OP_CAST, UnaryOpParams> {};
struct CeilParams : KindParams<OBX_OP_CEIL, UnaryOpParams> {};
struct CosParams : KindParams<OBX_OP_COS, UnaryOpParams> {};
struct ExpParams : KindParams<OBX_OP_EXP, UnaryOpParams> {};
struct FlattenParams : KindParams<OBX_OP_FLATTEN, UnaryOpParams> {};
struct FloorParams : KindParams<OBX_OP_FLOOR, UnaryOpParams> {};
struct IdentityParams : KindParams<OBX_OP_IDENTITY, UnaryOpParams> {};
struct LogSoftmaxParams : KindParams<OBX_OP_LOG_SOFTMAX, UnaryOpParams> {};
struct LogParams : KindParams<OBX_OP_LOG, UnaryOpParams> {};
struct NegParams : KindParams<OBX_OP_NEG, UnaryOpParams> {};
struct NotParams : KindParams<OBX_OP_NOT, UnaryOpParams> {};
struct RecipParams : KindParams<OBX_OP_RECIP, UnaryOpParams> {};
struct ReluParams : KindParams<OBX_OP_RELU, UnaryOpParams> {};
struct Relu6Params : KindParams<OBX_OP_RELU6, UnaryOpParams> {};
struct RsqrtParams : KindParams<OBX_OP_RSQRT, UnaryOpParams> {};
struct SigmoidParams : KindParams<OBX_OP_SIGMOID, UnaryOpParams> {};
struct SinParams : KindParams<OBX_OP_SIN, UnaryOpParams> {};
struct SoftmaxParams : KindParams<OBX_OP_SOFTMAX, UnaryOpParams> {};
struct SoftplusParams : KindParams<OBX_OP_SOFTPLUS, UnaryOpParams> {};
struct SoftsignParams : KindParams<OBX_OP_SOFTSIGN, UnaryOpParams> {};
struct SqrtParams : KindParams<OBX_OP_SQRT, UnaryOpParams> {};
struct TanParams : KindParams<OBX_OP_TAN, UnaryOpParams> {};
struct TanhParams : KindParams<OBX_OP_TANH, UnaryOpParams> {};
struct TransposeParams : KindParams<OBX_OP_TRANSPOSE, UnaryOpParams> {};

struct CeluParams : KindParams<OBX_OP_CELU, UnaryOpParams> {
  // FLT_MAX is no usable default, so whoever fills the record must set this. The same holds for
  // the other FLT_MAX members below.
  float alpha = FLT_MAX;
};

struct ClipParams : KindParams<OBX_OP_CLIP, UnaryOpParams> {
  // Both bounds must be set: taken literally, these defaults would clamp each finite value to
  // FLT_MAX.
  float min = FLT_MAX;
  float max = FLT_MAX;
};

struct DepthToSpaceParams : KindParams<OBX_OP_DEPTH_TO_SPACE, UnaryOpParams> {
  // Must be set to a positive number. With 2, a height of 4, a width of 4 and 12 channels become
  // 8, 8 and 3.
  int32_t blocksize = -1;
  int32_t crd_mode = 0;
};

struct EluParams : KindParams<OBX_OP_ELU, UnaryOpParams> {
  float alpha = FLT_MAX;
};

struct LeakyReluParams : KindParams<OBX_OP_LEAKY_RELU, UnaryOpParams> {
  float alpha = FLT_MAX;
};

struct LRNParams : KindParams<OBX_OP_LRN, UnaryOpParams> {
  int32_t size = 0;
  float alpha = FLT_MAX;
  float beta = FLT_MAX;
  float bias = FLT_MAX;
  bool flag = true;
};

struct PadParams : KindParams<OBX_OP_PAD, UnaryOpParams> {
  PadMode mode{};
  float value = 0;
  // Signed and for all axes, unlike the pads of pooling and convolution. Padding the height and
  // width of an NHWC tensor by 1 takes {0, 1, 1, 0} in both lists.
  std::vector<int32_t> pads_begin;  // One entry for each axis, in both lists.
  std::vector<int32_t> pads_end;
};

// Gives a later output of an operation a port 0 of its own. To use output 1 of a producer, `input`
// points at that output, `port` is 1, and the consumer takes this operation's output 0.
struct PortParams : KindParams<OBX_OP_PORT, UnaryOpParams> {
  int32_t port = -1;  // Which of its producer's ports `input` is. Every other input is a port 0.
};

struct SeluParams : KindParams<OBX_OP_SELU, UnaryOpParams> {
  float alpha = FLT_MAX;
  float gamma = FLT_MAX;
};

struct ShapeParams : KindParams<OBX_OP_SHAPE, UnaryOpParams> {
  // output_layouts describes the result alone, so the layout of the input is kept here.
  Layout input_layout{};
};

struct SpaceToDepthParams : KindParams<OBX_OP_SPACE_TO_DEPTH, UnaryOpParams> {
  // The reverse of DepthToSpace: with 2, a height of 8, a width of 8 and 3 channels become 4, 4
  // and 12.
  int32_t blocksize = -1;
};

struct SqueezeParams : KindParams<OBX_OP_SQUEEZE, UnaryOpParams> {
  Layout input_layout{};
  // Counted in the input, whose letters input_layout gives: {1, 2} of NHWC leaves NC.
  std::vector<uint32_t> axes;  // Ascending.
};

struct ThresholdedReluParams : KindParams<OBX_OP_THRESHOLDED_RELU, UnaryOpParams> {
  float alpha = FLT_MAX;
};

struct TopKParams : KindParams<OBX_OP_TOP_K, UnaryOpParams> {
  // Neither default is usable: k must not be negative, and the axis must be below the input's
  // rank.
  int32_t k = -1;
  int32_t axis = INT32_MAX;
  Layout input_layout{};
};

struct UnsqueezeParams : KindParams<OBX_OP_UNSQUEEZE, UnaryOpParams> {
  // Ascending order lets the axes be inserted one by one without moving those already placed: {1,
  // 2} turns {8, 3} into {8, 1, 3} and then {8, 1, 1, 3}.
  std::vector<uint32_t> axes;  // Ascending, and counted in the output.
};

// Kinds such as Sub, Div, Less and Pow depend on the order of their operands, so the two inputs
// must not be swapped.
struct BinaryOpParams : BasicParams {
  void ForEachInput(auto visit) {
    visit(input_a);
    visit(input_b);
  }

  const Tensor* input_a = nullptr;
  const Tensor* input_b = nullptr;
};

struct AddParams : KindParams<OBX_OP_ADD, BinaryOpParams> {};
struct AndParams : KindParams<OBX_OP_AND, BinaryOpParams> {};
struct AvgParams : KindParams<OBX_OP_AVG, BinaryOpParams> {};
struct DivParams : KindParams<OBX_OP_DIV, BinaryOpParams> {};
struct EqualsParams : KindParams<OBX_OP_EQUALS, BinaryOpParams> {};
struct GreaterParams : KindParams<OBX_OP_GREATER, BinaryOpParams> {};
struct LessParams : KindParams<OBX_OP_LESS, BinaryOpParams> {};
struct MaxParams : KindParams<OBX_OP_MAX, BinaryOpParams> {};
struct MinParams : KindParams<OBX_OP_MIN, BinaryOpParams> {};
struct MulParams : KindParams<OBX_OP_MUL, BinaryOpParams> {};
struct OrParams : KindParams<OBX_OP_OR, BinaryOpParams> {};
// The slope is a tensor here, which makes this a binary kind, while LeakyRelu has a single number
// for it.
struct PReluParams : KindParams<OBX_OP_PARAMETRIC_RELU, BinaryOpParams> {};
struct PowParams : KindParams<OBX_OP_POW, BinaryOpParams> {};
struct SubParams : KindParams<OBX_OP_SUB, BinaryOpParams> {};
struct XorParams : KindParams<OBX_OP_XOR, BinaryOpParams> {};

// Inherits the visit of the one input. The axes are plain numbers in the record, so they are not
// visited.
struct ReduceOpParams : UnaryOpParams {
  std::vector<uint32_t> axes;
  Layout input_layout{};
  // Reducing axes {1, 2} of {8, 7, 7, 64} gives {8, 1, 1, 64} if set and {8, 64} if not, so the
  // output layout depends on it too.
  bool keep_dims = false;
};

struct ReduceAddParams : KindParams<OBX_OP_REDUCE_ADD, ReduceOpParams> {};
struct ReduceAddSquareParams : KindParams<OBX_OP_REDUCE_ADD_SQUARE, ReduceOpParams> {};
struct ReduceArgmaxParams : KindParams<OBX_OP_REDUCE_ARGMAX, ReduceOpParams> {};
struct ReduceArgminParams : KindParams<OBX_OP_REDUCE_ARGMIN, ReduceOpParams> {};
struct ReduceAvgParams : KindParams<OBX_OP_REDUCE_AVG, ReduceOpParams> {};
struct ReduceL1Params : KindParams<OBX_OP_REDUCE_L1, ReduceOpParams> {};
struct ReduceL2Params : KindParams<OBX_OP_REDUCE_L2, ReduceOpParams> {};
struct ReduceLognAddParams : KindParams<OBX_OP_REDUCE_LOGN_ADD, ReduceOpParams> {};
struct ReduceLognAddExpParams : KindParams<OBX_OP_REDUCE_LOGN_ADD_EXP, ReduceOpParams> {};
struct ReduceMaxParams : KindParams<OBX_OP_REDUCE_MAX, ReduceOpParams> {};
struct ReduceMinParams : KindParams<OBX_OP_REDUCE_MIN, ReduceOpParams> {};
struct ReduceMulParams : KindParams<OBX_OP_REDUCE_MUL, ReduceOpParams> {};

struct PoolParams : UnaryOpParams {
  PaddingType padding_type{};
  std::vector<uint32_t> pads_begin;  // Both are empty unless the padding is explicit.
  std::vector<uint32_t> pads_end;
  std::vector<uint32_t> kernel_size;
  std::vector<uint32_t> strides;
  std::vector<uint32_t> dilations;
  // Not to be tested as a bool before it is set, since -1 counts as true.
  int32_t ceil_mode = -1;
};

struct AvgPoolParams : KindParams<OBX_OP_AVG_POOL, PoolParams> {};
struct GlobalAvgPoolParams : KindParams<OBX_OP_GLOBAL_AVG_POOL, PoolParams> {};
struct MaxPoolParams : KindParams<OBX_OP_MAX_POOL, PoolParams> {};

// There is no member for a bias, which takes an operation of its own, such as BiasAdd.
struct ConvParams : KindParams<OBX_OP_CONV2D> {
  void ForEachInput(auto visit) {
    visit(input);
    visit(weights);
  }

  const Tensor* input = nullptr;
  const Tensor* weights = nullptr;
  PaddingType padding_type{};
  std::vector<uint32_t> pads_begin;  // Both are empty unless the padding is explicit.
  std::vector<uint32_t> pads_end;
  std::vector<uint32_t> strides;
  std::vector<uint32_t> dilations;
  // Must be set to a positive number. With 32 input channels and 4 groups, each filter sees 8
  // channels.
  int32_t groups = -1;
};

// KindParams declares a kOpType that hides the one inherited from ConvParams, so the operation
// gets the depthwise code. As the record is still a ConvParams, GetParamsAs<ConvParams>() succeeds
// for it and for the transposed kind; compare GetType() to tell the three apart.
struct Conv2DDepthwiseParams : KindParams<OBX_OP_CONV2D_DEPTHWISE, ConvParams> {};

struct Conv2DTransposeParams : KindParams<OBX_OP_CONV2D_TRANSPOSE, ConvParams> {
  // The strides alone do not settle the output size: with stride 2 and SAME padding, heights 7 and
  // 8 both shrink to 4, so going back from 4 is ambiguous.
  std::vector<uint32_t> output_shape;
  std::vector<uint32_t> output_padding;
};

struct ResizeParams : BasicParams {
  // Hands over both `size` and `scales`, one of them null, so that each keeps its place in the
  // order.
  void ForEachInput(auto visit) {
    visit(input);
    visit(size);
    visit(scales);
  }

  const Tensor* input = nullptr;
  const Tensor* size = nullptr;  // Exactly one of these two is set.
  const Tensor* scales = nullptr;
};

struct ResizeNearestParams : KindParams<OBX_OP_RESIZE_NEAREST, ResizeParams> {};
struct ResizeBicubicParams : KindParams<OBX_OP_RESIZE_BICUBIC, ResizeParams> {};

struct AssignParams : KindParams<OBX_OP_ASSIGN> {
  void ForEachInput(auto visit) {
    visit(target);
    visit(value);
  }

  const Tensor* target = nullptr;
  const Tensor* value = nullptr;
};

struct BatchNormParams : KindParams<OBX_OP_BATCH_NORM> {
  // The statistics come before scale and offset, whereas TensorFlow's FusedBatchNorm and ONNX put
  // scale and offset first. Inputs must be matched by meaning, not by position.
  void ForEachInput(auto visit) {
    visit(input);
    visit(mean);
    visit(variance);
    visit(scale);
    visit(offset);
  }

  const Tensor* input = nullptr;
  const Tensor* mean = nullptr;
  const Tensor* variance = nullptr;
  const Tensor* scale = nullptr;
  const Tensor* offset = nullptr;
  // Added to the variance to keep the division away from zero, so it has to be set to something
  // small.
  float epsilon = FLT_MAX;
};

struct BiasAddParams : KindParams<OBX_OP_BIAS_ADD> {
  void ForEachInput(auto visit) {
    visit(input);
    visit(bias);
  }

  const Tensor* input = nullptr;
  const Tensor* bias = nullptr;
};

struct ConcatParams : KindParams<OBX_OP_CONCAT> {
  void ForEachInput(auto visit) {
    // The reference matters: a copy of the pointer would lose what `visit` writes to it.
    for (const Tensor*& input : inputs) visit(input);
    // The axis is a tensor and comes after the joined inputs, so with three of those it is the
    // fourth visit.
    visit(axis);
  }

  std::vector<const Tensor*> inputs;
  const Tensor* axis = nullptr;
};

struct ConstParams : KindParams<OBX_OP_CONST> {
  std::vector<uint32_t> dims;
  // Counts bytes, not elements: dims of {2, 3} in FLOAT32 take 24.
  std::vector<uint8_t> data;  // Packed in row-major order. Empty if none was given.
};

struct FillParams : KindParams<OBX_OP_FILL> {
  void ForEachInput(auto visit) {
    visit(shape);
    visit(value);
  }

  const Tensor* shape = nullptr;
  const Tensor* value = nullptr;
};

struct GemmParams : KindParams<OBX_OP_GEMM> {
  void ForEachInput(auto visit) {
    visit(input_a);
    visit(input_b);
    // Visited even when it is null, so a visitor must allow for that.
    visit(input_c);
  }

  const Tensor* input_a = nullptr;
  const Tensor* input_b = nullptr;
  const Tensor* input_c = nullptr;  // Optional.
  float alpha = FLT_MAX;
  float beta = FLT_MAX;
  bool trans_a = false;
  bool trans_b = false;
};

struct PlaceholderParams : KindParams<OBX_OP_PLACEHOLDER> {
  // A shape of {0, 224, 224, 3} leaves the batch size open, in the same form that ReadTfShape
  // gives.
  std::vector<uint32_t> dims;  // 0 is unspecified.
};

struct QuantizeLinearParams : KindParams<OBX_OP_QUANTIZE_LINEAR> {
  void ForEachInput(auto visit) {
    visit(input);
    visit(scale);
    // With a scale of 0.5 and a zero point of 10, the value 1.0 becomes 1.0 / 0.5 + 10 = 12.
    visit(zero_point);
  }

  const Tensor* input = nullptr;
  const Tensor* scale = nullptr;
  const Tensor* zero_point = nullptr;
};

struct ReshapeParams : KindParams<OBX_OP_RESHAPE> {
  void ForEachInput(auto visit) {
    visit(input);
    visit(shape);
  }

  const Tensor* input = nullptr;
  const Tensor* shape = nullptr;
};

struct SliceParams : KindParams<OBX_OP_SLICE> {
  void ForEachInput(auto visit) {
    visit(input);
    // `axes` keeps the second place even when null, so the starts are the third visit either way.
    visit(axes);
    visit(starts);
    visit(ends);
    visit(steps);
  }

  const Tensor* input = nullptr;
  const Tensor* axes = nullptr;  // Optional.
  const Tensor* starts = nullptr;
  const Tensor* ends = nullptr;
  const Tensor* steps = nullptr;
};

struct StackParams : KindParams<OBX_OP_STACK> {
  void ForEachInput(auto visit) {
    for (const Tensor*& input : inputs) visit(input);
  }

  std::vector<const Tensor*> inputs;
  // A plain number, unlike the axis of Concat, and counted in the output, which has one axis more
  // than the inputs. Stacking three {2, 4} tensors gives {3, 2, 4} on axis 0 and {2, 4, 3} on axis
  // 2.
  int32_t stack_axis = INT32_MAX;
};

struct VariableParams : KindParams<OBX_OP_VARIABLE> {
  void ForEachInput(auto visit) { visit(input); }

  const Tensor* input = nullptr;
};

// The record of every registered type. It has no code of its own: the operation carries the type's.
struct CustomParams : KindParams<OpType{}> {
  void ForEachInput(auto visit) {
    // Null entries are handed on as well, so `visit` must test a pointer before following it.
    for (const Tensor*& input : inputs) visit(input);
  }

  std::vector<const Tensor*> inputs;
  std::vector<uint8_t> data;
};

}  // namespace OBX
