/*
 * Gives callers access to a tensor's elements through a TensorMemory, which is shared so that
 * models can watch it weakly. Mapping and copying ask it for the address each time, because a new
 * binding can move the elements.
 */
#include "backend/vqu/tensor.h"

#include <cstring>

#include "diagnostics/exception.h"

namespace OBX::VQU {

Tensor::Tensor(const TensorInfo& info) {
  AssignDesc(TensorDesc(info.data_type, info.layout, info.shape));
  memory_ = std::make_shared<TensorMemory>(info);
}

void* Tensor::DoMap(uint64_t* size) {
  void* data = memory_->GetData();
  // An unbound tensor maps to null and leaves *size untouched.
  if (data != nullptr && size != nullptr) *size = memory_->GetByteSize();
  return data;
}

void Tensor::DoCopyTo(TensorBase& destination) {
  const void* from = memory_->GetData();
  void* to = MemoryOf(destination)->GetData();
  if (from == nullptr || to == nullptr) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "Copy: " << (from == nullptr ? "src" : "dst") << " has no data until it is bound";
  }
  // Two tensors can share one buffer.
  std::memmove(to, from, memory_->GetByteSize());
}

}  // namespace OBX::VQU
