#include "backend/vqu/context.h"

#include "backend/vqu/discovery.h"
#include "backend/vqu/model.h"
#include "backend/vqu/tensor.h"
#include "diagnostics/exception.h"
#include "diagnostics/tracing.h"

namespace OBX::VQU {
namespace {

using obx::tracelogging::TracedStep;
using obx::tracelogging::TraceEvent;

constexpr Status kNotAvailable{-120};  // The public header has no name for it.
constexpr int32_t kLastDeviceIndex = 4;

}  // namespace

Context::Context(int32_t device_index) : device_index_(device_index) {
  const TracedStep step("VQU.Context Index=", device_index_);
  const int32_t found = DetectVquPlatform();
  if (found != 1 && found != 2) throw Exception(kNotAvailable) << "VQU not available";
  TraceEvent("VQU device found");
  if (device_index_ < 0 || device_index_ > kLastDeviceIndex) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "VQU device index " << device_index_ << " is not valid";
  }
}

Context::~Context() { const TracedStep step("VQU.~Context Index=", device_index_); }

std::unique_ptr<TensorBase> Context::DoCreateTensor(const TensorInfo& info, AccessMode /*mode*/) {
  const TracedStep step("VQU.DoCreateTensor CtxIndex=", device_index_);
  return std::make_unique<Tensor>(info);
}

std::unique_ptr<ModelBase> Context::DoCreateModel(const Graph& graph, const NameList* qos_strings,
                                                  const uint32_t* qos_values) {
  const TracedStep step("VQU.DoCreateModel CtxIndex=", device_index_);
  return std::make_unique<Model>(graph, device_index_ > 0 ? this : nullptr, qos_strings,
                                 qos_values);
}

}  // namespace OBX::VQU
