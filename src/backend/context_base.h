/*
 * Separates what contexts have in common from what a backend supplies. The public creators check
 * and convert, then call the protected factories, which can therefore take references and return
 * owned objects.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "backend/model_base.h"
#include "backend/tensor_base.h"
#include "graph/graph.h"
#include "ombrix.h"

namespace OBX {

// What a context handle stands for. It checks the arguments; a backend makes the objects.
class ContextBase {
 public:
  ContextBase() = default;
  ContextBase(const ContextBase&) = delete;
  ContextBase& operator=(const ContextBase&) = delete;
  // Must be virtual, because obxReleaseContext deletes through a ContextBase pointer.
  virtual ~ContextBase() = default;

  void CreateModelFromGraph(GraphHandle graph, ModelHandle* model, const NameList* qos_strings,
                            const uint32_t* qos_values);
  void CreateTensor(const TensorInfo* info, AccessMode mode, TensorHandle* tensor);

  virtual void WaitDevice() = 0;
  // Does nothing by default, so preparing a context succeeds on a backend without an override.
  virtual void PrepareContext() {}

 protected:
  virtual std::unique_ptr<TensorBase> DoCreateTensor(const TensorInfo& info, AccessMode mode) = 0;
  virtual std::unique_ptr<ModelBase> DoCreateModel(const Graph& graph, const NameList* qos_strings,
                                                   const uint32_t* qos_values) = 0;
};

// Taking the base pointer matters: a derived one is converted before the cast, so the cast back in
// CheckContextHandle yields the same address.
inline ContextHandle ToContextHandle(ContextBase* context) {
  return reinterpret_cast<ContextHandle>(context);
}

// Refuses a null handle.
ContextBase* CheckContextHandle(ContextHandle handle);

}  // namespace OBX
