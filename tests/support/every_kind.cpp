/*
 * Adds operations of the built-in kinds to a graph and writes down, next to each, the summary line
 * that it should give. The constants and the placeholder come first, since the later operations
 * read them, and the lines are collected in the order of adding, so the two lists can be compared
 * item by item. The second half works the other way: it finds the record type that belongs to an
 * operation's kind and prints the members it has as text. Both rely on the kinds' own table, so a
 * new kind needs an operation here and perhaps a new member name below.
 */
#include "support/every_kind.h"

#include <initializer_list>

#include "ops/op_kinds.h"
#include "ops/op_names.h"

namespace OBX::test {
namespace {

// Each operation is named after its kind.
class KindAdder {
 public:
  explicit KindAdder(GraphBuilder& graph) : graph_(graph) {}

  // The five shared operands have to exist before the steps that follow, which put their handles
  // into blocks. The line of x is written by hand because it is added through GraphBuilder::Input,
  // which knows nothing of expected_.
  std::vector<std::string> AddAll() {
    x_ = graph_.Input("x", OBX_LAYOUT_NCHW, OBX_DTYPE_FLOAT16);
    expected_.emplace_back("x = Placeholder() -> float16 NCHW");
    c_ = Const("c", OBX_LAYOUT_C, OBX_DTYPE_FLOAT16);
    i_ = Const("i", OBX_LAYOUT_C, OBX_DTYPE_INT32);
    j_ = Const("j", OBX_LAYOUT_SCALAR, OBX_DTYPE_INT32);
    s_ = Const("s", OBX_LAYOUT_SCALAR, OBX_DTYPE_FLOAT16);
    AddElementwise();
    AddOneInput();
    AddWindows();
    AddSeveralInputs();
    return expected_;
  }

 private:
  // Unlike GraphBuilder::Const, this gives data. The largest constants are two int32 elements, 2 *
  // 4 = 8 bytes, which is just the size of kData; a bigger shape or type needs more bytes there.
  OperationHandle Const(const char* name, Layout layout, DataType data_type) {
    static constexpr uint8_t kData[] = {1, 2, 3, 4, 5, 6, 7, 8};
    expected_.push_back(Text(name, " = Const() -> ", data_type, " ", layout));
    return graph_.Add(OBX_OP_CONST, name, {.constant = {{data_type, layout, {2, 1, 1, 1}}, kData}});
  }

  // Adds one operation for each type with the same block, and returns the last of them, or null
  // for an empty list. `expected` is the part of the line after the kind: for OBX_OP_ADD and "(x,
  // c) -> float16 NCHW" the whole line is "Add = Add(x, c) -> float16 NCHW". The kind also serves
  // as the name, so a second operation of a kind goes through AddVariant.
  OperationHandle Add(std::initializer_list<OpType> types, const OpBlock& block,
                      const char* expected) {
    OperationHandle op = nullptr;
    for (const OpType type : types) {
      op = graph_.Add(type, Text(type), block);
      expected_.push_back(Text(type, " = ", type, expected));
    }
    return op;
  }

  // A second operation of a kind, which shows what another choice of its optional inputs gives.
  void AddVariant(OpType type, const char* name, const OpBlock& block, const char* expected) {
    graph_.Add(type, name, block);
    expected_.push_back(Text(name, " = ", type, expected));
  }

  void AddElementwise() {
    // These kinds share a block member and an output like x, so one call covers them. A kind whose
    // output differs needs a call of its own, as Flatten and Shape have below.
    Add({OBX_OP_ABS,      OBX_OP_ACOS,     OBX_OP_ASIN,    OBX_OP_ATAN,     OBX_OP_CEIL,
         OBX_OP_COS,      OBX_OP_EXP,      OBX_OP_FLOOR,   OBX_OP_IDENTITY, OBX_OP_LOG_SOFTMAX,
         OBX_OP_LOG,      OBX_OP_NEG,      OBX_OP_NOT,     OBX_OP_RECIP,    OBX_OP_RELU,
         OBX_OP_RELU6,    OBX_OP_RSQRT,    OBX_OP_SIGMOID, OBX_OP_SIN,      OBX_OP_SOFTMAX,
         OBX_OP_SOFTPLUS, OBX_OP_SOFTSIGN, OBX_OP_SQRT,    OBX_OP_TAN,      OBX_OP_TANH,
         OBX_OP_VARIABLE},
        {.unary = {x_}}, "(x) -> float16 NCHW");
    Add({OBX_OP_ADD, OBX_OP_AND, OBX_OP_AVG, OBX_OP_DIV, OBX_OP_EQUALS, OBX_OP_GREATER, OBX_OP_LESS,
         OBX_OP_MAX, OBX_OP_MIN, OBX_OP_MUL, OBX_OP_OR, OBX_OP_PARAMETRIC_RELU, OBX_OP_POW,
         OBX_OP_SUB, OBX_OP_XOR},
        {.binary = {x_, c_}}, "(x, c) -> float16 NCHW");
    Add({OBX_OP_CELU, OBX_OP_ELU, OBX_OP_LEAKY_RELU, OBX_OP_THRESHOLDED_RELU},
        {.activation = {x_, 0.5F}}, "(x) -> float16 NCHW");
    Add({OBX_OP_SELU}, {.selu = {x_, 1.5F, 2.5F}}, "(x) -> float16 NCHW");
    Add({OBX_OP_CLIP}, {.clip = {x_, 6, 0}}, "(x) -> float16 NCHW");
    // The output type comes from the block here, not from x.
    Add({OBX_OP_CAST}, {.cast = {x_, OBX_DTYPE_INT8}}, "(x) -> int8 NCHW");
  }

  void AddOneInput() {
    Add({OBX_OP_FLATTEN}, {.unary = {x_}}, "(x) -> float16 NC");
    Add({OBX_OP_SHAPE}, {.unary = {x_}}, "(x) -> int32 C");
    Add({OBX_OP_DEPTH_TO_SPACE}, {.depth_to_space = {x_, 2, 5}}, "(x) -> float16 NCHW");
    Add({OBX_OP_SPACE_TO_DEPTH}, {.space_to_depth = {x_, -3}}, "(x) -> float16 NCHW");
    Add({OBX_OP_LRN}, {.lrn = {x_, 5, 1, 2, 3, 0}}, "(x) -> float16 NCHW");
    // x has four dimensions and each array five entries, so the last one, the 9, belongs to no
    // dimension.
    Add({OBX_OP_PAD}, {.pad = {x_, OBX_PAD_MODE_EDGE, 1.5F, 4, {0, 1, -2, 3, 9}, {4, 5, 6, 7, 9}}},
        "(x) -> float16 NCHW");
    // A negative axis counts from the end: -4 + 4 = 0 is N, and without it NCHW becomes CHW.
    Add({OBX_OP_REDUCE_ADD, OBX_OP_REDUCE_ADD_SQUARE, OBX_OP_REDUCE_ARGMAX, OBX_OP_REDUCE_ARGMIN,
         OBX_OP_REDUCE_AVG, OBX_OP_REDUCE_L1, OBX_OP_REDUCE_L2, OBX_OP_REDUCE_LOGN_ADD,
         OBX_OP_REDUCE_LOGN_ADD_EXP, OBX_OP_REDUCE_MAX, OBX_OP_REDUCE_MIN, OBX_OP_REDUCE_MUL},
        {.reduce = {x_, 0, 1, {-4}}}, "(x) -> float16 CHW");
    // The axes -1 and -2 are W and H, which leaves NC.
    Add({OBX_OP_SQUEEZE}, {.axes = {x_, 2, {-1, -2}}}, "(x) -> float16 NC");
    // Read as positions in NCHW, 0, -2, -1, 1 are 0, 2, 3, 1, which gives N, H, W, C.
    Add({OBX_OP_TRANSPOSE}, {.axes = {x_, 4, {0, -2, -1, 1}}}, "(x) -> float16 NHWC");
    // The axes are positions in the result, which has 1 + 3 = 4 dimensions. So -1 is 3, and with 0
    // and 2 taken, the C of c falls on position 1, as in NCHW.
    Add({OBX_OP_UNSQUEEZE}, {.axes = {c_, 3, {-1, 0, 2}}}, "(c) -> float16 NCHW");
    // The one kind here with two outputs. Its handle is kept for the Port below, which reads
    // output 1 and so takes on int32.
    OperationHandle top =
        Add({OBX_OP_TOP_K}, {.top_k = {x_, -1, 10}}, "(x) -> float16 NCHW, int32 NCHW");
    Add({OBX_OP_PORT}, {.port = {top, 1}}, "(TopK#1) -> int32 NCHW");
  }

  void AddWindows() {
    // Added only here, so its line comes after those of AddOneInput. Moving it means moving its
    // place in the expected order too.
    OperationHandle w = Const("w", OBX_LAYOUT_HWIO, OBX_DTYPE_FLOAT16);
    Add({OBX_OP_CONV2D},
        {.conv = {x_, w, OBX_PADDING_EXPLICIT, {1, 2}, {0, 3}, {4, 5}, {6, 7}, 8, {9, 9}, {9, 9}}},
        "(x, w) -> float16 NCHW");
    Add({OBX_OP_CONV2D_DEPTHWISE, OBX_OP_CONV2D_TRANSPOSE},
        {.conv = {x_, w, OBX_PADDING_VALID, {}, {}, {9, 9}, {9, 9}, 0, {0, 7}, {}}},
        "(x, w) -> float16 NCHW");
    Add({OBX_OP_AVG_POOL, OBX_OP_MAX_POOL, OBX_OP_GLOBAL_AVG_POOL},
        {.pool = {x_, OBX_PADDING_EXPLICIT, {3, 0}, {1, 2}, {4, 0}, {5, 6}, {7, 8}, 5}},
        "(x) -> float16 NCHW");
    // The two resizes take turns in leaving out an optional input, so that each of the two is once
    // given and once shown as "-".
    Add({OBX_OP_RESIZE_NEAREST}, {.resize = {x_, i_, nullptr}}, "(x, i, -) -> float16 NCHW");
    Add({OBX_OP_RESIZE_BICUBIC}, {.resize = {x_, nullptr, i_}}, "(x, -, i) -> float16 NCHW");
  }

  void AddSeveralInputs() {
    OperationHandle d = Const("d", OBX_LAYOUT_C, OBX_DTYPE_FLOAT16);
    OperationHandle z = Const("z", OBX_LAYOUT_SCALAR, OBX_DTYPE_UINT8);
    // c stands in the list twice, which checks that a repeated input is kept as an input of its
    // own and not merged.
    const OperationHandle floats[] = {c_, d, c_};
    const OperationHandle ints[] = {i_, i_};
    Add({OBX_OP_ASSIGN}, {.assign = {c_, x_}}, "(c, x) -> float16 C");
    Add({OBX_OP_BATCH_NORM}, {.batch_norm = {x_, c_, c_, d, c_, 0.25F}},
        "(x, c, c, d, c) -> float16 NCHW");
    Add({OBX_OP_BIAS_ADD}, {.bias_add = {x_, c_}}, "(x, c) -> float16 NCHW");
    // The axis of Concat is an input, j, and shows up in the line after the listed tensors. That
    // of Stack is a plain number and does not.
    Add({OBX_OP_CONCAT}, {.concat = {3, floats, j_}}, "(c, d, c, j) -> float16 C");
    Add({OBX_OP_STACK}, {.stack = {2, ints, 0}}, "(i, i) -> int32 C");
    // The data type follows the value s, while the layout comes from the block.
    Add({OBX_OP_FILL}, {.fill = {i_, s_, OBX_LAYOUT_HW}}, "(i, s) -> float16 HW");
    Add({OBX_OP_GEMM}, {.gemm = {c_, s_, x_, 0, 2, 7, 0}}, "(c, s, x) -> float16 C");
    // The same kind without its third input, which then reads "-" instead of being dropped.
    AddVariant(OBX_OP_GEMM, "GemmOfTwo", {.gemm = {s_, c_, nullptr, 1, 1, 0, 0}},
               "(s, c, -) -> float16 C");
    // The output type follows the zero point z, a uint8, and not x.
    Add({OBX_OP_QUANTIZE_LINEAR}, {.quantize_linear = {x_, s_, z}}, "(x, s, z) -> uint8 NCHW");
    Add({OBX_OP_RESHAPE}, {.reshape = {x_, i_}}, "(x, i) -> float16 NCHW");
    // The first of the optional inputs is left out here and given in the variant, so both forms
    // are covered.
    Add({OBX_OP_SLICE}, {.slice = {x_, nullptr, i_, j_, i_}}, "(x, -, i, j, i) -> float16 NCHW");
    AddVariant(OBX_OP_SLICE, "SliceOnAxes", {.slice = {x_, j_, i_, i_, j_}},
               "(x, j, i, i, j) -> float16 NCHW");
  }

  GraphBuilder& graph_;
  std::vector<std::string> expected_;
  // Null until AddAll sets them. The blocks copy the handles, so a step that ran earlier would
  // pass null inputs.
  OperationHandle x_{}, c_{}, i_{}, j_{}, s_{};
};

// Turns a member into text. Ranges become a list such as "[0 1 -2 3]", and an empty one "[]".
// Enums, flags and small integers are widened to int64_t first, so that a uint8_t prints as a
// number and not as a character. A pointer gives an empty string, which tells AttributesAs to
// leave the member out, since an address differs from run to run.
template <typename T>
std::string Value(const T& value) {
  if constexpr (std::ranges::range<T>) {
    return Text("[", Join(std::vector<int64_t>(value.begin(), value.end()), " "), "]");
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Layout>) {
    return Text(value);
  } else if constexpr (std::is_pointer_v<T>) {
    return "";
  } else {
    return Text(static_cast<int64_t>(value));
  }
}

// Lists those members of X that are named below, as "name=value" in the order of the list and not
// of the struct. A type that has only an axis, with the value 1, gives "axis=1". A member with a
// name that is not listed is silently left out.
template <typename X>
std::string AttributesAs(const AbstractOp& op) {
  [[maybe_unused]] const X& params = op.GetParamsAs<X>();
  Names members;
// The requires expression depends on X, so for a type without the member the branch is discarded
// instead of failing to compile. This is also why params can end up unused.
#define MEMBER(m)                                                  \
  if constexpr (requires { params.m; }) {                          \
    if (const std::string value = Value(params.m); !value.empty()) \
      members.push_back(#m "=" + value);                           \
  }
  // clang-format off
  MEMBER(size) MEMBER(alpha) MEMBER(beta) MEMBER(gamma) MEMBER(bias) MEMBER(flag) MEMBER(epsilon)
  MEMBER(min) MEMBER(max) MEMBER(blocksize) MEMBER(crd_mode) MEMBER(mode) MEMBER(value) MEMBER(k)
  MEMBER(axis) MEMBER(axes) MEMBER(keep_dims) MEMBER(input_layout) MEMBER(port) MEMBER(stack_axis)
  MEMBER(padding_type) MEMBER(pads_begin) MEMBER(pads_end) MEMBER(kernel_size) MEMBER(strides)
  MEMBER(dilations) MEMBER(groups) MEMBER(ceil_mode) MEMBER(output_shape) MEMBER(output_padding)
  MEMBER(trans_a) MEMBER(trans_b) MEMBER(dims) MEMBER(data)
#undef MEMBER
  return Text(Join(members, " "));
  // clang-format on
}

}  // namespace

std::vector<std::string> AddEveryKind(GraphBuilder& graph) { return KindAdder(graph).AddAll(); }

// Picks the instance of AttributesAs for the operation's kind at run time. A type that is not in
// the table is read as CustomParams.
std::string Attributes(const AbstractOp& op) {
  struct Row {
    OpType type;
    std::string (*get)(const AbstractOp&);
  };
  // One row for each kind in the table, made at compile time. The lambda's argument only carries
  // the type X.
  static constexpr auto kRows = MakeKindTable([]<typename X>(OpKind<X>) {
    return Row{X::kOpType, AttributesAs<X>};
  });
  const Row* row = FindKind(kRows, op.GetType());
  return row != nullptr ? row->get(op) : AttributesAs<CustomParams>(op);
}

}  // namespace OBX::test
