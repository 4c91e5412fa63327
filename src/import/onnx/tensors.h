// ONNX tensors in the terms of the operation model.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "import/onnx/schema.h"
#include "ombrix.h"

namespace OBX {

// Fails for an element type that has no counterpart, INT64 among them.
DataType OnnxDataType(int32_t element_type);

struct ConvertedTensor {
  TensorInfo info{};
  std::span<const std::byte> bytes;      // Those of the message, or else those of `narrowed`.
  std::shared_ptr<const void> narrowed;  // Set if the message holds wider elements.
};

// INT64 elements become int32. The layout depends on the node that the tensor is converted for. The
// bytes are either enough for the shape or, where that is allowed, empty.
ConvertedTensor ConvertTensorProto(const onnx::TensorProto& tensor, const onnx::NodeProto& node,
                                   bool allow_empty);

void CheckTensorNotEmpty(bool allow_empty, bool empty, std::string_view name);

// The start of a tensor, which is all that a converter reads of one. It refers to the name.
class TensorHead {
 public:
  TensorHead(std::string_view name, const ConvertedTensor& tensor);

  bool IsEmpty() const { return size_ == 0; }
  bool IsFloat() const;

  // The first element of a float32 or float16 tensor.
  float HalfToFloatFirst() const;

  // The first four bytes, whatever the data type.
  int32_t FirstInt32() const;

 private:
  template <typename T>
  T First(DataType read_as) const;

  std::string_view name_;
  DataType data_type_;
  std::array<std::byte, 4> bytes_{};
  size_t size_;
};

}  // namespace OBX
