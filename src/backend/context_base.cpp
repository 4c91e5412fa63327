/*
 * Checks arguments on behalf of the backends, then calls their virtual factories and releases the
 * result into the caller's handle.
 */
#include "backend/context_base.h"

#include "diagnostics/checks.h"

namespace OBX {

void ContextBase::CreateModelFromGraph(GraphHandle graph, ModelHandle* model,
                                       const NameList* qos_strings, const uint32_t* qos_values) {
  CheckNotNull(model, "model", OBX_ERROR_BAD_PARAMETER);
  const Graph* source = CheckGraphHandle(graph);
  // The values belong to the strings, so without strings they are dropped, and DoCreateModel need
  // not handle values alone.
  if (qos_strings == nullptr) qos_values = nullptr;
  *model = ToModelHandle(DoCreateModel(*source, qos_strings, qos_values).release());
}

void ContextBase::CreateTensor(const TensorInfo* info, AccessMode mode, TensorHandle* tensor) {
  CheckNotNull(info, "info", OBX_ERROR_BAD_PARAMETER);
  CheckNotNull(tensor, "tensor", OBX_ERROR_BAD_PARAMETER);
  *tensor = ToTensorHandle(DoCreateTensor(*info, mode).release());
}

ContextBase* CheckContextHandle(ContextHandle handle) {
  // Null is the one value tested; the cast relies on the handle having come from ToContextHandle.
  if (handle == nullptr) throw Exception(OBX_ERROR_BAD_PARAMETER) << "Bad context handle";
  return reinterpret_cast<ContextBase*>(handle);
}

}  // namespace OBX
