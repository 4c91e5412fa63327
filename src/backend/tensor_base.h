#pragma once

#include <cstdint>

#include "ombrix.h"
#include "ops/tensor.h"
#include "ops/tensor_desc.h"

namespace OBX {

// What a tensor handle stands for. It checks the arguments; a backend has the memory.
class TensorBase : public Tensor {
 public:
  TensorBase() = default;
  TensorBase(const TensorBase&) = delete;
  TensorBase& operator=(const TensorBase&) = delete;

  const TensorInfo& GetInfo() const { return desc_.info; }
  void GetInfo(TensorInfo* info) const;

  // Whether it has this data type and layout, and the dimensions that count under the layout.
  bool Matches(const TensorInfo& info) const;

  void Map(void** data, uint64_t* size);
  void Unmap(void* data);
  void CopyTo(TensorBase* destination);

 protected:
  // Refuses a shape that is not fully specified.
  void AssignDesc(TensorDesc desc);

  // `size` may be null.
  virtual void* DoMap(uint64_t* size) = 0;
  virtual void DoUnmap(void* data) = 0;
  virtual void DoCopyTo(TensorBase& destination) = 0;

 private:
  TensorDesc desc_;
};

inline TensorHandle ToTensorHandle(TensorBase* tensor) {
  return reinterpret_cast<TensorHandle>(tensor);
}

// Refuses a null handle.
TensorBase* CheckTensorHandle(TensorHandle handle);

}  // namespace OBX
