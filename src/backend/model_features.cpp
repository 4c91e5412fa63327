// A model's optional features: quality of service, scale factors and dynamic parameters.
#include <algorithm>
#include <string_view>
#include <utility>

#include "backend/model_base.h"
#include "diagnostics/checks.h"

namespace OBX {
namespace {

constexpr std::string_view kQOSKeys[] = {"fps", "latency", "priority"};
constexpr uint32_t kPriorities[] = {256, 384, 512, 640};
constexpr uint32_t kDefaultPriority = 512;

[[noreturn]] void RefuseFeature(const char* feature) {
  throw Exception(OBX_ERROR_UNSUPPORTED_DATA) << "no support for " << feature << " ";
}

std::string_view ValidateQOSKey(const char* key) {
  CheckNotNull(key, "key", OBX_ERROR_BAD_PARAMETER);
  if (std::ranges::count(kQOSKeys, std::string_view(key)) == 0) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "invalid QOS key. Supported keys: " << Join(kQOSKeys);
  }
  return key;
}

void CheckHasScales(const std::vector<float>& scales, const char* kind) {
  if (scales.empty()) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "There are no " << kind << " scales in this model";
  }
}

void HandOutScales(const std::vector<float>& scales, const float** scale_ptr, uint64_t* count) {
  CheckNotNull(scale_ptr, "scale_ptr", OBX_ERROR_BAD_PARAMETER);
  CheckNotNull(count, "count", OBX_ERROR_BAD_PARAMETER);
  *scale_ptr = scales.data();
  *count = scales.size();
}

}  // namespace

void ModelBase::GetQOS(const char*, uint32_t*) const { RefuseFeature("QOS input"); }

void ModelBase::SetDynamicParam(const char*, uint32_t) { RefuseFeature("dynamic param input"); }

void ModelBase::GetDynamicParam(const char*, uint32_t*) const {
  RefuseFeature("dynamic param input");
}

void ModelBase::GetInputScaleFactor(const float**, uint64_t*) const {
  RefuseFeature("get input scales");
}

void ModelBase::GetOutputScaleFactor(const float**, uint64_t*) const {
  RefuseFeature("get output scales");
}

void ModelBase::SetQOS(const NameList& qos_strings, const uint32_t* qos_values) {
  if (qos_strings.count == 0) return;
  CheckNotNull(qos_strings.items, "qos_strings->items", OBX_ERROR_BAD_PARAMETER);
  CheckNotNull(qos_values, "qos_values", OBX_ERROR_BAD_PARAMETER);
  for (uint64_t i = 0; i < qos_strings.count; ++i) {
    const std::string_view key = ValidateQOSKey(qos_strings.items[i]);
    uint32_t value = qos_values[i];
    if (key == "priority" && std::ranges::count(kPriorities, value) == 0) value = kDefaultPriority;
    qos_values_.emplace(key, value);
  }
}

void ModelBase::GetQOSValue(const char* key, uint32_t* value) const {
  ValidateQOSKey(key);
  CheckNotNull(value, "value", OBX_ERROR_BAD_PARAMETER);
  const auto found = qos_values_.find(key);
  *value = found != qos_values_.end() ? found->second : 0;
}

void ModelBase::SetScales(std::vector<float> input_scales, std::vector<float> output_scales) {
  CheckHasScales(input_scales, inputs_.kind);
  CheckHasScales(output_scales, outputs_.kind);
  inputs_.scales = std::move(input_scales);
  outputs_.scales = std::move(output_scales);
}

void ModelBase::GetInputScales(const float** scale_ptr, uint64_t* count) const {
  HandOutScales(inputs_.scales, scale_ptr, count);
}

void ModelBase::GetOutputScales(const float** scale_ptr, uint64_t* count) const {
  HandOutScales(outputs_.scales, scale_ptr, count);
}

}  // namespace OBX
