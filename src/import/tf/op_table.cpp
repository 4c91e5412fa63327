/*
 * Finds how a TensorFlow op is converted, by a binary search for its name in a table fixed at
 * compile time. Each row pairs a converter with the operation type to hand it, and many rows share
 * a converter, so that the type alone tells Sin from Cos or Max from Mean. TfImporter looks here
 * first and tries custom operations only for a name without a row, so a new row takes precedence
 * over a custom operation of that name. A converter can still refuse a node whose op has a row.
 */
#include "import/tf/op_table.h"

#include <algorithm>
#include <iterator>

namespace OBX::tf {
namespace {

// The "Logical_" keys and "ParametrizedRelu" are not TensorFlow's own spellings, and are meant.
constexpr TfOp TfOpTable[] = {
    {"Acos", ConvertUnary, OBX_OP_ACOS},
    {"Add", ConvertBinary, OBX_OP_ADD},
    {"AddV2", ConvertBinary, OBX_OP_ADD},
    {"ArgMax", ConvertReduce, OBX_OP_REDUCE_ARGMAX},
    {"ArgMin", ConvertReduce, OBX_OP_REDUCE_ARGMIN},
    {"Asin", ConvertUnary, OBX_OP_ASIN},
    {"Assign", ConvertAssign, OBX_OP_ASSIGN},
    {"Atan", ConvertUnary, OBX_OP_ATAN},
    {"AvgPool", ConvertPool, OBX_OP_AVG_POOL},
    {"BiasAdd", ConvertBiasAdd, OBX_OP_BIAS_ADD},
    {"Ceil", ConvertUnary, OBX_OP_CEIL},
    {"ConcatV2", ConvertConcatV2, OBX_OP_CONCAT},
    {"Const", ConvertConst, OBX_OP_CONST},
    {"Conv2D", ConvertConv2D, OBX_OP_CONV2D},
    {"Conv2DBackpropInput", ConvertConv2DBackpropInput, OBX_OP_CONV2D_TRANSPOSE},
    {"Cos", ConvertUnary, OBX_OP_COS},
    {"DepthToSpace", ConvertBlockSize, OBX_OP_DEPTH_TO_SPACE},
    {"DepthwiseConv2dNative", ConvertConv2D, OBX_OP_CONV2D_DEPTHWISE},
    {"Elu", ConvertAlphaActivation, OBX_OP_ELU},
    {"Equal", ConvertBinary, OBX_OP_EQUALS},
    {"EuclideanNorm", ConvertReduce, OBX_OP_REDUCE_L2},
    {"Exp", ConvertUnary, OBX_OP_EXP},
    {"ExpandDims", ConvertConstAxes, OBX_OP_UNSQUEEZE},
    {"Fill", ConvertFill, OBX_OP_FILL},
    {"Floor", ConvertUnary, OBX_OP_FLOOR},
    {"FusedBatchNorm", ConvertFusedBatchNorm, OBX_OP_BATCH_NORM},
    {"Greater", ConvertBinary, OBX_OP_GREATER},
    {"Identity", ConvertUnary, OBX_OP_IDENTITY},
    {"LeakyRelu", ConvertAlphaActivation, OBX_OP_LEAKY_RELU},
    {"Less", ConvertBinary, OBX_OP_LESS},
    {"Log", ConvertUnary, OBX_OP_LOG},
    {"LogSoftmax", ConvertUnary, OBX_OP_LOG_SOFTMAX},
    {"Logical_and", ConvertBinary, OBX_OP_AND},
    {"Logical_not", ConvertUnary, OBX_OP_NOT},
    {"Logical_or", ConvertBinary, OBX_OP_OR},
    {"Logical_xor", ConvertBinary, OBX_OP_XOR},
    {"Max", ConvertReduce, OBX_OP_REDUCE_MAX},
    {"MaxPool", ConvertPool, OBX_OP_MAX_POOL},
    {"Maximum", ConvertBinary, OBX_OP_MAX},
    {"Mean", ConvertReduce, OBX_OP_REDUCE_AVG},
    {"Min", ConvertReduce, OBX_OP_REDUCE_MIN},
    {"Minimum", ConvertBinary, OBX_OP_MIN},
    {"MirrorPad", ConvertPad, OBX_OP_PAD},
    {"Mul", ConvertBinary, OBX_OP_MUL},
    {"Neg", ConvertUnary, OBX_OP_NEG},
    {"Pack", ConvertPack, OBX_OP_STACK},
    {"Pad", ConvertPad, OBX_OP_PAD},
    {"PadV2", ConvertPadV2, OBX_OP_PAD},
    {"ParametrizedRelu", ConvertBinary, OBX_OP_PARAMETRIC_RELU},
    {"Placeholder", ConvertPlaceholder, OBX_OP_PLACEHOLDER},
    {"Pow", ConvertBinary, OBX_OP_POW},
    {"Prod", ConvertReduce, OBX_OP_REDUCE_MUL},
    {"RealDiv", ConvertBinary, OBX_OP_DIV},
    {"Reciprocal", ConvertUnary, OBX_OP_RECIP},
    {"Relu", ConvertUnary, OBX_OP_RELU},
    {"Relu6", ConvertRelu6, OBX_OP_RELU},
    {"Reshape", ConvertReshape, OBX_OP_RESHAPE},
    {"ResizeBicubic", ConvertResize, OBX_OP_RESIZE_BICUBIC},
    {"ResizeNearestNeighbor", ConvertResize, OBX_OP_RESIZE_NEAREST},
    {"Rsqrt", ConvertUnary, OBX_OP_RSQRT},
    {"Selu", ConvertSelu, OBX_OP_SELU},
    {"Shape", ConvertUnary, OBX_OP_SHAPE},
    {"Sigmoid", ConvertUnary, OBX_OP_SIGMOID},
    {"Sin", ConvertUnary, OBX_OP_SIN},
    {"Softmax", ConvertUnary, OBX_OP_SOFTMAX},
    {"Softplus", ConvertUnary, OBX_OP_SOFTPLUS},
    {"Softsign", ConvertUnary, OBX_OP_SOFTSIGN},
    {"SpaceToDepth", ConvertBlockSize, OBX_OP_SPACE_TO_DEPTH},
    {"Sqrt", ConvertUnary, OBX_OP_SQRT},
    {"Squeeze", ConvertSqueeze, OBX_OP_SQUEEZE},
    {"StridedSlice", ConvertStridedSlice, OBX_OP_SLICE},
    {"Sub", ConvertBinary, OBX_OP_SUB},
    {"Sum", ConvertReduce, OBX_OP_REDUCE_ADD},
    {"Tan", ConvertUnary, OBX_OP_TAN},
    {"Tanh", ConvertUnary, OBX_OP_TANH},
    {"ThresholdedRelu", ConvertAlphaActivation, OBX_OP_THRESHOLDED_RELU},
    {"TopKV2", ConvertTopKV2, OBX_OP_TOP_K},
    {"Transpose", ConvertConstAxes, OBX_OP_TRANSPOSE},
    {"VariableV2", ConvertVariableV2, OBX_OP_VARIABLE},
};
// The binary search in FindTfOp needs this order, and a row in the wrong place stops the build.
// Names compare byte by byte, so capitals come before small letters and a prefix before the longer
// name: LogSoftmax stands ahead of Logical_and, and Relu ahead of Relu6. Equal names pass this
// check, and the search would then find the first of them.
static_assert(std::ranges::is_sorted(TfOpTable, {}, &TfOp::name));

}  // namespace

const TfOp* FindTfOp(std::string_view name) {
  const TfOp* row = std::ranges::lower_bound(TfOpTable, name, {}, &TfOp::name);
  // The search gives the first row that is not less than the name, which for a missing name is a
  // neighbour or the end. "Abs" lands on the row of "Acos" and fails the comparison, while "Zeros"
  // lands on the end, which must be tested before the row is read.
  return row != std::end(TfOpTable) && row->name == name ? row : nullptr;
}

}  // namespace OBX::tf
