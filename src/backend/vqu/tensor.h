#pragma once

#include <cstdint>
#include <memory>

#include "backend/tensor_base.h"
#include "backend/vqu/tensor_memory.h"

namespace OBX::VQU {

class Tensor final : public TensorBase {
 public:
  explicit Tensor(const TensorInfo& info);

  // The VQU is the only backend, so every tensor is one of its own.
  static const std::shared_ptr<TensorMemory>& MemoryOf(TensorBase& tensor) {
    return static_cast<Tensor&>(tensor).memory_;
  }

 private:
  void* DoMap(uint64_t* size) override;
  void DoUnmap(void* /*data*/) override {}
  void DoCopyTo(TensorBase& destination) override;

  std::shared_ptr<TensorMemory> memory_;  // The only lasting owner.
};

}  // namespace OBX::VQU
