/*
 * Tracks where a tensor's elements are and switches between storage of its own and a runner's
 * buffer. Both binding methods end by setting buffer_, and GetData locks that weak pointer on each
 * call, so a released runner is noticed.
 */
#include "backend/vqu/tensor_memory.h"

#include <span>
#include <utility>

#include "backend/vqu/data_types.h"
#include "diagnostics/exception.h"
#include "diagnostics/printers.h"
#include "ops/tensor_desc.h"

namespace OBX::VQU {
namespace {

// A flat buffer together with the two things that it refers to.
struct OwnStorage {
  OwnStorage(std::unique_ptr<qel::Tensor> tensor, size_t size)
      : description(std::move(tensor)), bytes(size), buffer(bytes.data(), description.get()) {}

  // The order of these members matters: buffer is built from the addresses of the other two, so it
  // must come last.
  std::unique_ptr<qel::Tensor> description;
  std::vector<std::byte> bytes;
  mosk::CpuFlatTensorBuffer buffer;
};

}  // namespace

TensorMemory::TensorMemory(const TensorInfo& info) : data_type_(info.data_type) {
  // Only a code that names no layout has five dimensions, and to the runtime it is a scalar.
  const std::span<const uint32_t> dims = GetDims(info);
  // Leaves the shape empty and the count at 1. Otherwise {1, 224, 224, 3} counts 150528 elements.
  if (dims.size() == OBX_MAX_DIMS) return;
  for (const uint32_t dim : dims) {
    shape_.push_back(static_cast<int32_t>(dim));
    element_count_ *= dim;
  }
}

size_t TensorMemory::GetByteSize() const { return element_count_ * GetElementSize(data_type_); }

void* TensorMemory::GetData() const {
  if (!bound_) return nullptr;
  const std::shared_ptr<mosk::TensorBuffer> buffer = buffer_.lock();
  if (buffer == nullptr) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "Tensor uses the buffer of a released model: " << name_;
  }
  return buffer->data({}).address;
}

void TensorMemory::AllocateStorage(std::string name) {
  if (own_buffer_ == nullptr) {
    auto description = qel::Tensor::create(name, shape_, DataTypeToRuntimeDataType(data_type_));
    if (description == nullptr) {
      throw Exception(OBX_ERROR_INTERNAL) << "QMODEL: Failed to create tensor " << name;
    }
    const auto storage = std::make_shared<OwnStorage>(std::move(description), GetByteSize());
    // The pointer aliases the buffer but owns the whole OwnStorage, which keeps the bytes and the
    // description alive with it.
    own_buffer_ = {storage, &storage->buffer};
  }
  name_ = std::move(name);
  buffer_ = own_buffer_;
  bound_ = true;
}

void TensorMemory::BindRunnerBuffer(std::string name,
                                    const std::shared_ptr<mosk::TensorBuffer>& buffer) {
  // Elements in the tensor's own storage are dropped, not carried over to the runner's buffer.
  own_buffer_.reset();
  name_ = std::move(name);
  buffer_ = buffer;
  bound_ = true;
}

}  // namespace OBX::VQU
