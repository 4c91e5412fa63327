// Runs a sequence of calls that the input describes: operations of any type with arbitrary records,
// joins of the graphs made so far, listings and descriptions. Each step starts with a byte that
// chooses it; see Step() for what follows. The records' pointers are the one thing not taken from
// the input, since the library trusts them: they are set to operations made before, or to buffers
// as large as the record asks for.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ombrix.h"

namespace {

// Hands out the fuzzer's bytes from the front. Running out is no error: Byte() then gives 0, so a
// step that has begun can finish on zeros.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool Empty() const { return size_ == 0; }

  uint8_t Byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }

  uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }

  // A length byte, then as many bytes; the rest of the destination is zeroed.
  void Fill(void* destination, size_t capacity) {
    // The braces evaluate from left to right, so size_ is read after Byte() has taken the length
    // byte. With 10 bytes left and a length byte of 200, at most 9 are copied.
    const size_t length = std::min<size_t>({Byte(), capacity, size_});
    std::memset(destination, 0, capacity);
    std::memcpy(destination, data_, length);
    data_ += length;
    size_ -= length;
  }

  std::string Text() {
    // At most 15 characters. They may include zeros, and a name passed on with c_str() ends at the
    // first.
    std::string text(std::min<size_t>(Byte() % 16, size_), '\0');
    for (char& c : text) c = static_cast<char>(Byte());
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
};

// DeclareCustomOutputs has no parameter for the input, so it reads it from here. It is set only
// while LLVMFuzzerTestOneInput runs its session, and the callback may run only then.
Input* current_input = nullptr;
// Filled in by LLVMFuzzerInitialize, after kFamilies is built, so FamilyOf() has to compare with
// it separately.
OpType custom_type{};

// The registered type declares the outputs, or the failure, that the input asks for.
void DeclareCustomOutputs(const CustomOpContext* context) {
  // Touches the last input, the one that a count too large would put outside the array.
  if (context->num_inputs > 0) (void)context->inputs[context->num_inputs - 1].layout;
  // One byte decides two things: its remainder by 4 is the number of outputs, and from 0xF0 up an
  // error follows them. 0xF1 declares one output and then fails.
  const uint8_t choice = current_input->Byte();
  for (int i = 0; i < choice % 4; ++i) {
    context->add_output(static_cast<DataType>(100 + current_input->Byte() % 32),
                        static_cast<Layout>(current_input->Byte() % 4 * 10 + 200));
  }
  if (choice >= 0xF0)
    context->set_error(static_cast<Status>(-current_input->Byte()), "refused by the fuzzer");
}

// Where a record of each type keeps its input handles: most records start with them.
enum class Shape { kLeadingHandles, kConst, kList, kCustom };

// `handles` matters for kLeadingHandles alone. It must cover the handles at the start of these
// types' records, or bytes of the input would reach the library as pointers.
struct Family {
  Shape shape;
  int handles;
  std::vector<OpType> types;
};

const std::vector<Family> kFamilies = {
    Family{Shape::kLeadingHandles,
           1,
           {OBX_OP_ABS,
            OBX_OP_ACOS,
            OBX_OP_ASIN,
            OBX_OP_ATAN,
            OBX_OP_CEIL,
            OBX_OP_COS,
            OBX_OP_EXP,
            OBX_OP_FLATTEN,
            OBX_OP_FLOOR,
            OBX_OP_IDENTITY,
            OBX_OP_LOG,
            OBX_OP_LOG_SOFTMAX,
            OBX_OP_NEG,
            OBX_OP_NOT,
            OBX_OP_RECIP,
            OBX_OP_RELU,
            OBX_OP_RELU6,
            OBX_OP_RSQRT,
            OBX_OP_SHAPE,
            OBX_OP_SIGMOID,
            OBX_OP_SIN,
            OBX_OP_SOFTMAX,
            OBX_OP_SOFTPLUS,
            OBX_OP_SOFTSIGN,
            OBX_OP_SQRT,
            OBX_OP_TAN,
            OBX_OP_TANH,
            OBX_OP_VARIABLE,
            OBX_OP_GLOBAL_AVG_POOL,
            OBX_OP_AVG_POOL,
            OBX_OP_MAX_POOL,
            OBX_OP_CELU,
            OBX_OP_ELU,
            OBX_OP_LEAKY_RELU,
            OBX_OP_THRESHOLDED_RELU,
            OBX_OP_SELU,
            OBX_OP_DEPTH_TO_SPACE,
            OBX_OP_SPACE_TO_DEPTH,
            OBX_OP_LRN,
            OBX_OP_TOP_K,
            OBX_OP_CAST,
            OBX_OP_CLIP,
            OBX_OP_PORT,
            OBX_OP_PAD,
            OBX_OP_SQUEEZE,
            OBX_OP_TRANSPOSE,
            OBX_OP_UNSQUEEZE,
            OBX_OP_REDUCE_ADD,
            OBX_OP_REDUCE_ADD_SQUARE,
            OBX_OP_REDUCE_ARGMAX,
            OBX_OP_REDUCE_ARGMIN,
            OBX_OP_REDUCE_AVG,
            OBX_OP_REDUCE_L1,
            OBX_OP_REDUCE_L2,
            OBX_OP_REDUCE_LOGN_ADD,
            OBX_OP_REDUCE_LOGN_ADD_EXP,
            OBX_OP_REDUCE_MAX,
            OBX_OP_REDUCE_MIN,
            OBX_OP_REDUCE_MUL}},
    Family{Shape::kLeadingHandles,
           2,
           {OBX_OP_ADD,
            OBX_OP_AND,
            OBX_OP_AVG,
            OBX_OP_DIV,
            OBX_OP_EQUALS,
            OBX_OP_GREATER,
            OBX_OP_LESS,
            OBX_OP_MAX,
            OBX_OP_MIN,
            OBX_OP_MUL,
            OBX_OP_OR,
            OBX_OP_PARAMETRIC_RELU,
            OBX_OP_POW,
            OBX_OP_SUB,
            OBX_OP_XOR,
            OBX_OP_CONV2D,
            OBX_OP_CONV2D_DEPTHWISE,
            OBX_OP_CONV2D_TRANSPOSE,
            OBX_OP_ASSIGN,
            OBX_OP_BIAS_ADD,
            OBX_OP_FILL,
            OBX_OP_RESHAPE}},
    Family{Shape::kLeadingHandles,
           3,
           {OBX_OP_RESIZE_NEAREST, OBX_OP_RESIZE_BICUBIC, OBX_OP_GEMM, OBX_OP_QUANTIZE_LINEAR}},
    Family{Shape::kLeadingHandles, 5, {OBX_OP_BATCH_NORM, OBX_OP_SLICE}},
    Family{Shape::kConst, 0, {OBX_OP_CONST}},
    Family{Shape::kList, 0, {OBX_OP_CONCAT, OBX_OP_STACK}},
};

// The first family that lists the type wins. A type found nowhere gets no handles, so its record
// goes to the library as Fill() left it.
Family FamilyOf(OpType type) {
  for (const Family& family : kFamilies) {
    if (std::ranges::find(family.types, type) != family.types.end()) return family;
  }
  if (type == custom_type) return {Shape::kCustom, 0, {}};
  return {Shape::kLeadingHandles, 0, {}};  // Placeholder, and types that nothing creates.
}

// Owns the graphs and releases them at the end. The operations in ops_ belong to those graphs, so
// no handle may stay there once its graph is released.
class Session {
 public:
  explicit Session(Input& input) : input_(input) {
    // Two graphs from the start keep the remainder in PickGraph() defined and let a join have
    // different sides.
    for (; graph_count_ < 2; ++graph_count_) obxCreateGraph(nullptr, &graphs_[graph_count_]);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    for (size_t i = 0; i < graph_count_; ++i) obxReleaseGraph(graphs_[i]);
  }

  void Step() {
    switch (input_.Byte() % 4) {
      case 0:
      case 1:
        Create();
        break;
      case 2:
        Connect();
        break;
      default:
        Describe();
        break;
    }
  }

 private:
  GraphHandle PickGraph() { return graphs_[input_.Byte() % graph_count_]; }

  // Gives null for 0xFF or while there are no operations; otherwise the byte wraps around the
  // list, so that with 3 operations a 7 picks ops_[1]. The operation may belong to another graph
  // than the one being added to.
  OperationHandle PickOperation() {
    const uint8_t choice = input_.Byte();
    if (choice == 0xFF || ops_.empty()) return nullptr;
    return ops_[choice % ops_.size()];
  }

  // Bytes: graph, type (two, little-endian), name, record (a length, then as many), then as the
  // type's family needs.
  void Create() {
    GraphHandle graph = PickGraph();
    OpDesc desc{};
    desc.op_type = static_cast<OpType>(input_.Word());
    const uint8_t naming = input_.Byte();
    // Bytes below 0xC0, three quarters of the values, give a name numbered by the operations so
    // far, such as "op5"; the rest take a text, which can be empty or repeat an earlier name.
    const std::string name = naming < 0xC0 ? "op" + std::to_string(ops_.size()) : input_.Text();
    desc.op_name = name.c_str();
    // This overwrites the whole record, pointers included, so the switch below must come after it
    // to replace them.
    input_.Fill(&desc.as, sizeof desc.as);

    // `desc` points into these two, so they are declared outside the switch and last until
    // obxCreateOperation.
    std::vector<OperationHandle> inputs;
    std::vector<uint8_t> data;
    const Family family = FamilyOf(desc.op_type);
    switch (family.shape) {
      case Shape::kLeadingHandles: {
        auto* handles = reinterpret_cast<OperationHandle*>(&desc.as);
        for (int i = 0; i < family.handles; ++i) handles[i] = PickOperation();
        break;
      }
      case Shape::kConst:
        desc.as.constant.data = ConstData(desc.as.constant.tensor_info, data);
        break;
      case Shape::kList:
        PickOperations(inputs);
        desc.as.concat.num_inputs = inputs.size();
        desc.as.concat.inputs = inputs.data();
        // A Concat takes its axis as an operation; for a Stack the bytes from the input stay.
        if (desc.op_type == OBX_OP_CONCAT) desc.as.concat.axis = PickOperation();
        break;
      case Shape::kCustom:
        PickOperations(inputs);
        desc.as.custom = {inputs.size(), inputs.data(), 0, nullptr};
        data.resize(input_.Byte() % 16);
        // With no data, the null pointer and the size of 0 set above stay.
        if (!data.empty())
          desc.as.custom = {inputs.size(), inputs.data(), data.size(), data.data()};
        break;
    }
    OperationHandle op = nullptr;
    if (obxCreateOperation(graph, &desc, &op) == OBX_OK) ops_.push_back(op);
  }

  void PickOperations(std::vector<OperationHandle>& inputs) {
    inputs.resize(input_.Byte() % 5);
    for (OperationHandle& op : inputs) op = PickOperation();
  }

  // Room for every element that the info could stand for, or null when that would be much.
  const void* ConstData(const TensorInfo& info, std::vector<uint8_t>& data) {
    // Eight bytes stand for an element, and a dimension of 0 counts as 1: 1 x 2 x 0 x 4 gives 64
    // bytes. Above 65,536 the record gets null instead.
    uint64_t bytes = 8;
    for (const uint32_t dim : info.shape) bytes *= std::max<uint64_t>(dim, 1);
    if (input_.Byte() == 0xFF || bytes > (1 << 16)) return nullptr;
    data.assign(bytes, input_.Byte());
    return data.data();
  }

  // Bytes: head, tail, a count and, for each connection, a byte that picks one of the head's
  // outputs and one that picks one of the tail's inputs (0xFF: a text follows instead).
  void Connect() {
    GraphHandle head = PickGraph(), tail = PickGraph();
    const std::vector<std::string> outputs = Names(head, obxGetGraphOutputNames);
    const std::vector<std::string> inputs = Names(tail, obxGetGraphInputNames);
    std::vector<std::string> head_names, tail_names;
    for (int i = input_.Byte() % 4; i > 0; --i) {
      head_names.push_back(PickName(outputs));
      tail_names.push_back(PickName(inputs));
    }
    // The leading null keeps data() + 1 a valid pointer when there are no connections. The names
    // are complete by now; growing their vectors later could move the strings and leave these
    // pointers stale.
    std::vector<const char*> head_items{nullptr}, tail_items{nullptr};
    for (const std::string& name : head_names) head_items.push_back(name.c_str());
    for (const std::string& name : tail_names) tail_items.push_back(name.c_str());

    GraphHandle joined = nullptr;
    if (obxConnectGraphs(head, tail, head_names.size(), head_items.data() + 1,
                         tail_items.data() + 1, &joined) != OBX_OK) {
      return;
    }
    OperationList ops{};
    if (obxGetGraphOperations(joined, &ops) == OBX_OK)
      ops_.insert(ops_.end(), ops.items, ops.items + ops.count);
    if (graph_count_ < graphs_.size()) {
      graphs_[graph_count_++] = joined;
    } else {
      // No slot is left, so the joined graph goes, and with it the handles just appended, which
      // PickOperation() must not hand out.
      ops_.resize(ops_.size() - ops.count);
      obxReleaseGraph(joined);
    }
  }

  std::string PickName(const std::vector<std::string>& names) {
    const uint8_t choice = input_.Byte();
    // A text need not name anything in the graph, so joins with unknown names are tried as well.
    return choice == 0xFF || names.empty() ? input_.Text() : names[choice % names.size()];
  }

  static std::vector<std::string> Names(GraphHandle graph, Status (*list)(GraphHandle, NameList*)) {
    NameList names{};
    if (list(graph, &names) != OBX_OK) return {};
    return {names.items, names.items + names.count};
  }

  // Bytes: an operation.
  void Describe() {
    OperationHandle op = PickOperation();
    OpDesc desc{};
    if (op == nullptr || obxGetOperationDesc(op, &desc) != OBX_OK) return;
    (void)std::strlen(desc.op_name);
    if (desc.op_type == custom_type && desc.as.custom.num_inputs > 0) {
      (void)desc.as.custom.inputs[desc.as.custom.num_inputs - 1];
    }
  }

  Input& input_;
  std::array<GraphHandle, 6> graphs_{};
  size_t graph_count_ = 0;
  std::vector<OperationHandle> ops_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const GraphOpTypeSpec spec{"FuzzedOp", nullptr, DeclareCustomOutputs};
  return obxRegisterGraphOpType(nullptr, &spec, &custom_type) == OBX_OK ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input input(data, size);
  current_input = &input;
  {
    // The inner block ends the session while current_input is still set.
    Session session(input);
    // Each step takes at least one byte, so the loop ends with the input, and the cap of 64 bounds
    // the work on a long one.
    for (int step = 0; step < 64 && !input.Empty(); ++step) session.Step();
  }
  current_input = nullptr;
  return 0;
}
