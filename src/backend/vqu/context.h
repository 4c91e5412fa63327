#pragma once

#include <cstdint>
#include <memory>

#include "backend/context_base.h"

namespace OBX::VQU {

// It holds nothing but its index, so what it makes can outlive it.
class Context final : public ContextBase {
 public:
  // Index 0 leaves the choice to the runtime; 1 to 4 name a hardware context.
  explicit Context(int32_t device_index);
  ~Context() override;

  int32_t GetDeviceIndex() const { return device_index_; }

  void WaitDevice() override {}

 private:
  std::unique_ptr<TensorBase> DoCreateTensor(const TensorInfo& info, AccessMode mode) override;
  std::unique_ptr<ModelBase> DoCreateModel(const Graph& graph, const NameList* qos_strings,
                                           const uint32_t* qos_values) override;

  const int32_t device_index_;
};

}  // namespace OBX::VQU
