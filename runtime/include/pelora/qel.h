// Compiled graphs, their attributes and the descriptions of their tensors.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qel {

struct DataType {
  static constexpr int32_t kUnspecified = -1;
  static constexpr int32_t kSigned = 0;
  static constexpr int32_t kUnsigned = 1;
  static constexpr int32_t kSignedFixed = 2;
  static constexpr int32_t kUnsignedFixed = 3;
  static constexpr int32_t kFloat = 4;

  bool operator==(const DataType&) const = default;

  // A graph may also hold kinds that have no name here.
  int32_t kind = kUnspecified;
  int32_t bit_width = 0;
};

// Describes a dense, row-major tensor. An element takes its bit width rounded up to whole bytes.
class Tensor {
 public:
  // Empty if a dimension is below 1, the bit width is not 1 to 64, or the byte size overflows.
  // An empty shape has one element. The tensor's scale is 1.
  static std::unique_ptr<Tensor> create(std::string name, std::vector<int32_t> shape,
                                        DataType data_type);

  virtual ~Tensor() = default;

  virtual const std::string& name() const = 0;
  virtual const std::vector<int32_t>& shape() const = 0;
  virtual DataType data_type() const = 0;
};

// Named values of any type: what Attrs and Subgraph have in common.
class AttributeMap {
 public:
  bool has_attribute(std::string_view name) const { return values_.contains(name); }

  // Throws std::bad_any_cast with the text "Bad any_cast" unless the attribute exists and is a T.
  // Text is std::string.
  template <typename T>
  const T& attribute(std::string_view name) const {
    const auto found = values_.find(name);
    const T* value = found == values_.end() ? nullptr : std::any_cast<T>(&found->second);
    if (value == nullptr) throw BadAnyCast();
    return *value;
  }

  // A C string is stored as text. An overload for it would capture a literal 0 as well.
  void set_attribute(std::string name, std::any value) {
    if (const auto* text = std::any_cast<const char*>(&value)) value = std::string(*text);
    values_.insert_or_assign(std::move(name), std::move(value));
  }

 private:
  // Each standard library words its own exception differently.
  struct BadAnyCast : std::bad_any_cast {
    const char* what() const noexcept override { return "Bad any_cast"; }
  };

  std::map<std::string, std::any, std::less<>> values_;
};

// Options for Tarvex::create_graph_runner.
class Attrs final : public AttributeMap {
 public:
  static std::unique_ptr<Attrs> create() { return std::make_unique<Attrs>(); }
};

// Owned by its graph.
class Subgraph : public AttributeMap {
 public:
  virtual ~Subgraph() = default;

  virtual const std::string& name() const = 0;
  // In the order in which they run.
  virtual std::vector<Subgraph*> children() = 0;
};

// A deserialised qmodel. It keeps no reference to the bytes it came from.
//
// Whatever the bytes alone can show to be wrong is caught here, and gives an empty pointer:
// - a file that cannot be read, 2 GiB or more, a broken structure, or one that multiplies its
//   content by referring to it over and over;
// - a bad index, shape, bit width or scale, and layers that do not fit their tensors;
// - a tensor that is written twice or never, or read before it is written, and an output that is
//   also an input;
// - text that holds a NUL, and inputs or outputs whose names repeat or are empty;
// - a convolution whose sums could leave 32 bits;
// - more than 32 dimensions, 256 MiB of tensors, or 2^34 multiplications in a job.
// Attributes can still change, so Tarvex::create_graph_runner judges those. A graph may lack a
// root, inputs or outputs, and its tensors may be of any kind of data type.
class Graph {
 public:
  // `path` is UTF-8, whatever the locale. The file is only ever read as data.
  static std::unique_ptr<Graph> deserialize(const std::string& path);
  // `data` needs no alignment.
  static std::unique_ptr<Graph> deserialize_from_memory(const void* data, uint64_t size);
  static std::unique_ptr<Graph> deserialize_from_string(const std::string& bytes);

  virtual ~Graph() = default;

  // Null if the graph has none.
  virtual Subgraph* root_subgraph() = 0;
};

}  // namespace qel
