#include "backend/tensor_base.h"

#include <algorithm>
#include <utility>

#include "diagnostics/checks.h"
#include "diagnostics/printers.h"

namespace OBX {

void TensorBase::GetInfo(TensorInfo* info) const {
  if (info == nullptr) throw Exception(OBX_ERROR_BAD_PARAMETER) << "Tensor info must not be NULL";
  *info = desc_.info;
}

bool TensorBase::Matches(const TensorInfo& info) const {
  return desc_.info.data_type == info.data_type && desc_.info.layout == info.layout &&
         std::ranges::equal(GetDims(desc_.info), GetDims(info));
}

void TensorBase::Map(void** data, uint64_t* size) {
  CheckNotNull(data, "data", OBX_ERROR_BAD_PARAMETER);
  *data = DoMap(size);
}

void TensorBase::Unmap(void* data) {
  if (data == nullptr) throw Exception(OBX_ERROR_BAD_PARAMETER) << "Bad data parameter";
  DoUnmap(data);
}

void TensorBase::CopyTo(TensorBase* destination) {
  if (!Matches(destination->GetInfo()) || desc_.strides != destination->desc_.strides) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "Copy: mismatching tensors: src: " << GetInfo() << ", dst: " << destination->GetInfo();
  }
  DoCopyTo(*destination);
}

void TensorBase::AssignDesc(TensorDesc desc) {
  if (!IsFullySpecified(desc.info)) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Bad shape: " << desc.info;
  }
  desc_ = std::move(desc);
}

TensorBase* CheckTensorHandle(TensorHandle handle) {
  if (handle == nullptr) throw Exception(OBX_ERROR_BAD_PARAMETER) << "Bad tensor handle";
  return reinterpret_cast<TensorBase*>(handle);
}

}  // namespace OBX
