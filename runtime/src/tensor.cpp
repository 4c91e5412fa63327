/*
 * Sizes tensors and builds the entry points of two other namespaces on that arithmetic. ByteSize
 * is the shared gate: creating a tensor succeeds only if it yields a size, and a flat buffer
 * reports that same size with its address.
 */
#include "tensor.h"

#include <memory>
#include <stdexcept>

#include "pelora/mosk.h"

namespace pelora {

// Rounds up to whole bytes: 1 bit gives (1 + 7) / 8 = 1, and 12 bits give 19 / 8 = 2.
size_t ElementSize(qel::DataType type) { return (static_cast<size_t>(type.bit_width) + 7) / 8; }

bool IsSignedInteger(qel::DataType type) {
  return type.kind == qel::DataType::kSigned || type.kind == qel::DataType::kSignedFixed;
}

bool IsUnsignedInteger(qel::DataType type) {
  return type.kind == qel::DataType::kUnsigned || type.kind == qel::DataType::kUnsignedFixed;
}

std::optional<size_t> ByteSize(const qel::Tensor& tensor) {
  const qel::DataType type = tensor.data_type();
  if (type.bit_width < 1 || type.bit_width > 64) return std::nullopt;
  size_t size = ElementSize(type);
  for (const int32_t dimension : tensor.shape()) {
    // Dividing first catches an overflow before the product is made. The divisor is at least 1,
    // since the width was checked and each accepted dimension is positive.
    if (dimension < 1 || static_cast<size_t>(dimension) > SIZE_MAX / size) return std::nullopt;
    size *= static_cast<size_t>(dimension);
  }
  return size;
}

float ScaleOf(const qel::Tensor& tensor) {
  const auto* scaled = dynamic_cast<const ScaledTensor*>(&tensor);
  return scaled != nullptr ? scaled->scale() : 1.0f;
}

// Reads four dimensions unchecked, so the rank must be known before this runs.
Nhwc::Nhwc(const qel::Tensor& tensor)
    : images(static_cast<size_t>(tensor.shape()[0])),
      height(static_cast<size_t>(tensor.shape()[1])),
      width(static_cast<size_t>(tensor.shape()[2])),
      channels(static_cast<size_t>(tensor.shape()[3])) {}

}  // namespace pelora

std::unique_ptr<qel::Tensor> qel::Tensor::create(std::string name, std::vector<int32_t> shape,
                                                 DataType data_type) {
  auto tensor =
      std::make_unique<pelora::ScaledTensor>(std::move(name), std::move(shape), data_type, 1.0f);
  if (!pelora::ByteSize(*tensor)) return nullptr;
  return tensor;
}

mosk::TensorBuffer::Data mosk::CpuFlatTensorBuffer::data(const std::vector<int32_t>& index) const {
  if (!index.empty()) throw std::invalid_argument("A tensor buffer is only addressed as a whole");
  return {address_, pelora::ByteSize(*tensor_).value_or(0)};
}
