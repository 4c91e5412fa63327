/*
 * Turns the bytes of a FlatBuffers model into a program and subgraphs that own all their data. The
 * verifier must accept the structure before a field is read; Reader then copies the content in
 * stored order, and Validate judges the program before the root takes it over. Each string and
 * vector copied is charged to one budget, so references that repeat cannot multiply the memory
 * used. Failed checks end the whole read with MalformedModel.
 */
#include "qmodel_reader.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "qmodel_generated.h"
#include "validation.h"

namespace pelora {
namespace {

static_assert(kQmodelSizeLimit <= FLATBUFFERS_MAX_BUFFER_SIZE);

// Many offsets may point at one table, string or vector, so a small file can describe a huge
// model. What is visited and what is copied are therefore held in proportion to the file's size.
constexpr size_t kMaxTables = 1'000'000;
// Lets a small file share some strings or vectors: one of 1,000 bytes may have 66,536 bytes copied
// out of it.
constexpr size_t kSharedBytesAllowed = size_t{64} << 10;

bool Verify(const std::vector<uint8_t>& bytes) {
  flatbuffers::Verifier::Options options;
  // A table takes at least one 4-byte offset, so a file that shares no tables stays within this
  // count. A file of 4,000 bytes may have 1,000 tables visited; from 4 MB on, kMaxTables is the
  // limit.
  options.max_tables = static_cast<flatbuffers::uoffset_t>(
      std::min(bytes.size() / sizeof(flatbuffers::uoffset_t), kMaxTables));
  flatbuffers::Verifier verifier(bytes.data(), bytes.size(), options);
  return qmodel::VerifyModelBuffer(verifier);
}

template <typename Table, typename Visit>
void ForEach(const flatbuffers::Vector<flatbuffers::Offset<Table>>* tables, Visit visit) {
  // An optional vector that is absent counts as empty.
  if (tables == nullptr) return;
  for (const Table* table : *tables) visit(*table);
}

class Reader {
 public:
  explicit Reader(size_t file_size) : bytes_left_(file_size + kSharedBytesAllowed) {}

  std::unique_ptr<RootSubgraph> ReadRoot(const qmodel::Root& root) {
    Program program;
    program.inputs = Read(root.inputs());
    program.outputs = Read(root.outputs());
    ForEach(root.tensors(),
            [&](const qmodel::Tensor& tensor) { program.tensors.push_back(ReadTensor(tensor)); });
    std::vector<ChildSubgraph> children;
    ForEach(root.children(), [&](const qmodel::Child& child) {
      ForEach(child.layers(), [&](const qmodel::Layer& layer) {
        // The child is added only after its layers are read, so children.size() is still its own
        // index here.
        program.layers.push_back(
            {children.size(), layer.input(), layer.output(), ReadOperation(layer)});
      });
      children.push_back(ReadChild(child));
    });
    // Must come before the program moves into RootSubgraph, which expects it to be valid. Until
    // then, indexes and shapes are just what the file says.
    Validate(program);
    return std::make_unique<RootSubgraph>(Read(root.name()), std::move(children),
                                          std::move(program));
  }

 private:
  ScaledTensor ReadTensor(const qmodel::Tensor& tensor) {
    const qel::DataType type{static_cast<int32_t>(tensor.kind()), tensor.bit_width()};
    return {Read(tensor.name()), Read(tensor.shape()), type, tensor.scale()};
  }

  ChildSubgraph ReadChild(const qmodel::Child& child) {
    ChildSubgraph subgraph(Read(child.name()));
    ForEach(child.attributes(), [&](const qmodel::Attribute& attribute) {
      // If a name repeats, the last value wins.
      subgraph.set_attribute(Read(attribute.name()), ReadValue(attribute));
    });
    return subgraph;
  }

  // The verifier passes a union that is absent or of an unknown type.
  std::any ReadValue(const qmodel::Attribute& attribute) {
    if (const auto* value = attribute.value_as_Text()) return Read(value->text());
    if (const auto* value = attribute.value_as_Integer()) return value->number();
    throw MalformedModel();
  }

  Operation ReadOperation(const qmodel::Layer& layer) {
    if (const auto* pad = layer.operation_as_Pad()) {
      return Pad{pad->top(), pad->bottom(), pad->left(), pad->right()};
    }
    if (const auto* conv = layer.operation_as_Convolution()) return ReadConvolution(*conv);
    // Each accessor gives null unless the union holds its type, so an absent or unknown operation
    // fails here.
    Require(layer.operation_as_Copy() != nullptr);
    return Copy{};
  }

  Convolution ReadConvolution(const qmodel::Convolution& conv) {
    return {.kernel_height = conv.kernel_height(),
            .kernel_width = conv.kernel_width(),
            .weights = Read(conv.weights()),
            .weight_scale = conv.weight_scale(),
            .bias = Read(conv.bias()),
            .stride_y = conv.stride_y(),
            .stride_x = conv.stride_x(),
            .relu = conv.relu()};
  }

  // Every string of the schema is required. Names end up in C strings, which a NUL would cut short.
  std::string Read(const flatbuffers::String* text) {
    // Charged before the copy, so text beyond the budget is refused without being allocated.
    Spend(text->size());
    std::string copy = text->str();
    Require(copy.find('\0') == std::string::npos);
    return copy;
  }

  template <typename T>
  std::vector<T> Read(const flatbuffers::Vector<T>* values) {
    static_assert(FLATBUFFERS_LITTLEENDIAN, "the values are copied as they are stored");
    if (values == nullptr) return {};
    // The verifier has confined the vector to the file, so this product cannot overflow.
    Spend(values->size() * sizeof(T));
    return std::vector<T>(values->data(), values->data() + values->size());
  }

  void Spend(size_t bytes) {
    // Checked before subtracting, because an unsigned budget would wrap around to a huge one.
    Require(bytes <= bytes_left_);
    bytes_left_ -= bytes;
  }

  size_t bytes_left_;
};

}  // namespace

std::unique_ptr<RootSubgraph> ReadQmodel(const std::vector<uint8_t>& bytes) {
  Require(Verify(bytes));
  const qmodel::Root* root = qmodel::GetModel(bytes.data())->root();
  // A missing root is no error, unlike a failed verification.
  return root != nullptr ? Reader(bytes.size()).ReadRoot(*root) : nullptr;
}

}  // namespace pelora
