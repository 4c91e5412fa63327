/*
 * Maps an ONNX op_type to the function that converts such a node and to the operation type it
 * starts from. The importer calls FindOnnxOp for the node at hand, makes a description of the
 * row's type and passes it to the row's converter. Many rows share a converter and differ in the
 * type alone, so an operator that fits an existing converter needs no more than a new row. The
 * lookup is a binary search and depends on the order of the rows.
 */
#include "import/onnx/op_table.h"

#include <algorithm>
#include <iterator>

namespace OBX {
namespace {

// Sorted by the bytes of the name, where capitals come before small letters: "LRN" stands before
// "LeakyRelu", and "PRelu" before "Pad". Types may repeat, as Dropout and Identity both become
// OBX_OP_IDENTITY, while Gemm and MatMul reach OBX_OP_GEMM through different converters.
constexpr OnnxOpRow OnnxOpTable[] = {
    {"Acos", ConvertUnary, OBX_OP_ACOS},
    {"Add", ConvertBinary, OBX_OP_ADD},
    {"And", ConvertBinary, OBX_OP_AND},
    {"ArgMax", ConvertArgReduce, OBX_OP_REDUCE_ARGMAX},
    {"ArgMin", ConvertArgReduce, OBX_OP_REDUCE_ARGMIN},
    {"Asin", ConvertUnary, OBX_OP_ASIN},
    {"Atan", ConvertUnary, OBX_OP_ATAN},
    {"AveragePool", ConvertPool, OBX_OP_AVG_POOL},
    {"Avg", ConvertBinary, OBX_OP_AVG},
    {"BatchNormalization", ConvertBatchNormalization, OBX_OP_BATCH_NORM},
    {"Cast", ConvertCast, OBX_OP_CAST},
    {"Ceil", ConvertUnary, OBX_OP_CEIL},
    {"Celu", ConvertAlphaActivation, OBX_OP_CELU},
    {"Clip", ConvertClip, OBX_OP_CLIP},
    {"Concat", ConvertConcat, OBX_OP_CONCAT},
    {"Constant", ConvertConstant, OBX_OP_CONST},
    {"Conv", ConvertConv, OBX_OP_CONV2D},
    {"ConvTranspose", ConvertConv, OBX_OP_CONV2D_TRANSPOSE},
    {"Cos", ConvertUnary, OBX_OP_COS},
    {"DepthToSpace", ConvertDepthToSpace, OBX_OP_DEPTH_TO_SPACE},
    {"Div", ConvertBinary, OBX_OP_DIV},
    {"Dropout", ConvertUnary, OBX_OP_IDENTITY},
    {"Elu", ConvertAlphaActivation, OBX_OP_ELU},
    {"Equal", ConvertBinary, OBX_OP_EQUALS},
    {"Exp", ConvertUnary, OBX_OP_EXP},
    {"Flatten", ConvertUnary, OBX_OP_FLATTEN},
    {"Floor", ConvertUnary, OBX_OP_FLOOR},
    {"Gemm", ConvertGemm, OBX_OP_GEMM},
    {"GlobalAveragePool", ConvertGlobalAveragePool, OBX_OP_GLOBAL_AVG_POOL},
    {"Greater", ConvertBinary, OBX_OP_GREATER},
    {"Identity", ConvertUnary, OBX_OP_IDENTITY},
    {"LRN", ConvertLRN, OBX_OP_LRN},
    {"LeakyRelu", ConvertAlphaActivation, OBX_OP_LEAKY_RELU},
    {"Less", ConvertBinary, OBX_OP_LESS},
    {"Log", ConvertUnary, OBX_OP_LOG},
    {"LogSoftmax", ConvertUnary, OBX_OP_LOG_SOFTMAX},
    {"MatMul", ConvertMatMul, OBX_OP_GEMM},
    {"Max", ConvertBinary, OBX_OP_MAX},
    {"MaxPool", ConvertPool, OBX_OP_MAX_POOL},
    {"Min", ConvertBinary, OBX_OP_MIN},
    {"Mul", ConvertBinary, OBX_OP_MUL},
    {"Neg", ConvertUnary, OBX_OP_NEG},
    {"Not", ConvertUnary, OBX_OP_NOT},
    {"Or", ConvertBinary, OBX_OP_OR},
    {"PRelu", ConvertBinary, OBX_OP_PARAMETRIC_RELU},
    {"Pad", ConvertPad, OBX_OP_PAD},
    {"Pow", ConvertBinary, OBX_OP_POW},
    {"QuantizeLinear", ConvertQuantizeLinear, OBX_OP_QUANTIZE_LINEAR},
    {"Reciprocal", ConvertUnary, OBX_OP_RECIP},
    {"ReduceL1", ConvertReduce, OBX_OP_REDUCE_L1},
    {"ReduceL2", ConvertReduce, OBX_OP_REDUCE_L2},
    {"ReduceLogSum", ConvertReduce, OBX_OP_REDUCE_LOGN_ADD},
    {"ReduceLogSumExp", ConvertReduce, OBX_OP_REDUCE_LOGN_ADD_EXP},
    {"ReduceMax", ConvertReduce, OBX_OP_REDUCE_MAX},
    {"ReduceMean", ConvertReduce, OBX_OP_REDUCE_AVG},
    {"ReduceMin", ConvertReduce, OBX_OP_REDUCE_MIN},
    {"ReduceProd", ConvertReduce, OBX_OP_REDUCE_MUL},
    {"ReduceSum", ConvertReduce, OBX_OP_REDUCE_ADD},
    {"ReduceSumSquare", ConvertReduce, OBX_OP_REDUCE_ADD_SQUARE},
    {"Relu", ConvertUnary, OBX_OP_RELU},
    {"Reshape", ConvertReshape, OBX_OP_RESHAPE},
    {"Resize", ConvertResize, OBX_OP_RESIZE_NEAREST},
    {"Selu", ConvertSelu, OBX_OP_SELU},
    {"Shape", ConvertUnary, OBX_OP_SHAPE},
    {"Sigmoid", ConvertUnary, OBX_OP_SIGMOID},
    {"Sin", ConvertUnary, OBX_OP_SIN},
    {"Slice", ConvertSlice, OBX_OP_SLICE},
    {"Softmax", ConvertUnary, OBX_OP_SOFTMAX},
    {"Softplus", ConvertUnary, OBX_OP_SOFTPLUS},
    {"Softsign", ConvertUnary, OBX_OP_SOFTSIGN},
    {"SpaceToDepth", ConvertSpaceToDepth, OBX_OP_SPACE_TO_DEPTH},
    {"Sqrt", ConvertUnary, OBX_OP_SQRT},
    {"Squeeze", ConvertSqueeze, OBX_OP_SQUEEZE},
    {"Sub", ConvertBinary, OBX_OP_SUB},
    {"Tan", ConvertUnary, OBX_OP_TAN},
    {"Tanh", ConvertUnary, OBX_OP_TANH},
    {"ThresholdedRelu", ConvertAlphaActivation, OBX_OP_THRESHOLDED_RELU},
    {"TopK", ConvertTopK, OBX_OP_TOP_K},
    {"Transpose", ConvertTranspose, OBX_OP_IDENTITY},
    {"Unsqueeze", ConvertUnsqueeze, OBX_OP_UNSQUEEZE},
    {"Upsample", ConvertUpsample, OBX_OP_RESIZE_NEAREST},
    {"Xor", ConvertBinary, OBX_OP_XOR},
};

// A row put in the wrong place stops the build here instead of making lookups miss. Equal
// neighbours pass the check, so a new name must not be in the table already.
static_assert(std::ranges::is_sorted(OnnxOpTable, {}, &OnnxOpRow::op_type));

}  // namespace

// Names match exactly, case included. The row belongs to a constant table, so the pointer stays
// valid and needs no release.
const OnnxOpRow* FindOnnxOp(std::string_view op_type) {
  const OnnxOpRow* row = std::ranges::lower_bound(OnnxOpTable, op_type, {}, &OnnxOpRow::op_type);
  // The search yields the first row that is not less than the name, which need not be a match:
  // "Foo" lands on "Gemm" and gives null. A name after "Xor" lands on the end, which must be ruled
  // out before the row is read.
  return row != std::end(OnnxOpTable) && row->op_type == op_type ? row : nullptr;
}

}  // namespace OBX
