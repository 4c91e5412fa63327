// A model's states, names, infos and bindings. Its optional features are in model_features.cpp.
#include "backend/model_base.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "diagnostics/checks.h"
#include "diagnostics/printers.h"
#include "ops/layouts.h"

namespace OBX {
namespace {

// The array is the caller's to free; the strings stay the model's.
NameList ToNameList(const std::vector<std::string>& names) {
  if (names.empty()) return {0, nullptr};
  auto* items = static_cast<const char**>(std::malloc(names.size() * sizeof(const char*)));
  CheckNotNull(items, "items_ptr", OBX_ERROR_BAD_PARAMETER);
  std::ranges::transform(names, items, [](const std::string& name) { return name.c_str(); });
  return {names.size(), items};
}

// A null name stands for the only entry.
NamedInfo& FindInfoByName(InfoMap& infos, const char* name, const char* kind) {
  if (infos.size() == 0) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "There are no " << kind << " nodes in this model";
  }
  if (name == nullptr && infos.size() == 1) return *infos.begin();
  CheckNotNull(name, "name", OBX_ERROR_BAD_PARAMETER);
  NamedInfo* entry = infos.Find(name);
  if (entry == nullptr) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Bad " << kind << " name: " << name;
  }
  return *entry;
}

// Whether `given` keeps each dimension that `initial` specifies, wherever its layout has that axis.
bool KeepsDimensions(const TensorInfo& initial, const TensorInfo& given) {
  constexpr int64_t LayoutInfo::*kAxes[] = {
      &LayoutInfo::n_axis, &LayoutInfo::c_axis, &LayoutInfo::d_axis, &LayoutInfo::h_axis,
      &LayoutInfo::w_axis, &LayoutInfo::i_axis, &LayoutInfo::o_axis};
  const LayoutInfo& to = GetLayoutInfo(given.layout);
  CheckLayoutConversion(initial.layout, given.layout, OBX_ERROR_INTERNAL);
  const LayoutInfo& from = GetLayoutInfo(initial.layout);
  return std::ranges::all_of(kAxes, [&](int64_t LayoutInfo::*axis) {
    const uint32_t dim = from.*axis >= 0 ? initial.shape[from.*axis] : 0;
    return dim == 0 || dim == given.shape[to.*axis];
  });
}

// Only the names count: an output that the caller has left out of its list needs no tensor, even
// though the backend still describes it.
void CheckAllBound(const std::vector<std::string>& names, const std::set<std::string>& bound,
                   const char* kind) {
  for (const std::string& name : names) {
    if (!bound.contains(name)) {
      throw Exception(OBX_ERROR_MODEL_NOT_READY) << kind << " tensor is not set: " << name;
    }
  }
}

}  // namespace

void ModelBase::GetInputNames(NameList* names) const {
  CheckNotNull(names, "names", OBX_ERROR_BAD_PARAMETER);
  *names = ToNameList(inputs_.names);
}

void ModelBase::GetOutputNames(NameList* names) const {
  CheckNotNull(names, "names", OBX_ERROR_BAD_PARAMETER);
  *names = ToNameList(outputs_.names);
}

void ModelBase::GetInputInfo(const char* name, TensorInfo* info) {
  CheckNotNull(info, "info", OBX_ERROR_BAD_PARAMETER);
  *info = FindInfoByName(inputs_.infos, name, inputs_.kind).info;
}

void ModelBase::SetOutputNames(const NameList* names) {
  CheckNotNull(names, "names", OBX_ERROR_BAD_PARAMETER);
  if (names->count != 0) CheckNotNull(names->items, "names->items", OBX_ERROR_BAD_PARAMETER);
  // The items may be the very strings that are about to be replaced.
  std::vector<std::string> copies;
  for (uint64_t i = 0; i < names->count; ++i) {
    CheckNotNull(names->items[i], "name", OBX_ERROR_BAD_PARAMETER);
    copies.emplace_back(names->items[i]);
  }
  AssignOutputNames(std::move(copies));
}

void ModelBase::SetInputInfo(const char* name, const TensorInfo* info) {
  state_ = ModelState::kUninitialized;
  CheckNotNull(info, "info", OBX_ERROR_BAD_PARAMETER);
  const NamedInfo& initial = FindInfoByName(initial_input_infos_, name, inputs_.kind);
  if (info->data_type != initial.info.data_type || !KeepsDimensions(initial.info, *info)) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Cannot override input " << initial.name << " info "
                                             << initial.info << " with " << *info;
  }
  inputs_.infos.Find(initial.name)->info = *info;
}

void ModelBase::GetOutputInfo(const char* name, TensorInfo* info) {
  CheckNotNull(info, "info", OBX_ERROR_BAD_PARAMETER);
  EnsureInitialized();
  *info = FindInfoByName(outputs_.infos, name, outputs_.kind).info;
}

void ModelBase::GetMemoryInfo(MemoryInfo* info) {
  CheckNotNull(info, "info", OBX_ERROR_BAD_PARAMETER);
  EnsureInitialized();
  *info = DoGetMemoryInfo();
}

void ModelBase::SetInput(const char* name, TensorHandle input) { Bind(inputs_, name, input); }

void ModelBase::SetOutput(const char* name, TensorHandle output) { Bind(outputs_, name, output); }

void ModelBase::Prepare() {
  if (state_ == ModelState::kPrepared) return;
  EnsureInitialized();
  CheckAllBound(inputs_.names, inputs_.bound, "Input");
  CheckAllBound(outputs_.names, outputs_.bound, "Output");
  DoPrepare();
  state_ = ModelState::kPrepared;
}

void ModelBase::Infer() {
  Prepare();
  DoInfer();
}

void ModelBase::ResetStates() {
  Prepare();
  DoResetStates();
}

void ModelBase::SetInitialInputInfos(const std::vector<NamedInfo>& infos) {
  for (const auto& [name, info] : infos) {
    if (info.data_type == 0) {
      throw Exception(OBX_ERROR_INTERNAL) << "Data type is not specified: " << info;
    }
    inputs_.names.push_back(name);
    initial_input_infos_.Insert(name, info);
  }
  inputs_.infos = initial_input_infos_;
}

void ModelBase::AssignOutputNames(std::vector<std::string> names) {
  InfoMap infos;
  for (const std::string& name : names) infos.Insert(name);
  state_ = ModelState::kUninitialized;
  outputs_.infos = std::move(infos);
  outputs_.names = std::move(names);
}

void ModelBase::CheckTensorInfo(const TensorBase& tensor, const TensorInfo& expected) const {
  throw Exception(OBX_ERROR_BAD_PARAMETER)
      << "Bad tensor info: " << tensor.GetInfo() << ", expected: " << expected;
}

void ModelBase::EnsureInitialized() {
  if (state_ != ModelState::kUninitialized) return;
  for (const auto& [name, info] : inputs_.infos) {
    if (!IsFullySpecified(info)) {
      throw Exception(OBX_ERROR_MODEL_NOT_READY)
          << "Input " << name << " has unspecified dimensions: " << info;
    }
    DoSetInputInfo(name, info);
  }
  DoGetInitOutputInfo(outputs_.infos);
  if (PropagatesInputLayout()) PropagateInputLayout();
  DoInit(outputs_.infos);
  state_ = ModelState::kInitialized;
}

// Only the first input with a changed layout counts, and the outputs' dimensions stay as they are.
void ModelBase::PropagateInputLayout() {
  for (const NamedInfo& input : inputs_.infos) {
    const Layout initial = initial_input_infos_.Find(input.name)->info.layout;
    if (input.info.layout == initial) continue;
    for (NamedInfo& output : outputs_.infos) {
      if (output.info.layout == initial) output.info.layout = input.info.layout;
    }
    return;
  }
}

void ModelBase::Bind(Side& side, const char* name, TensorHandle handle) {
  EnsureInitialized();
  const NamedInfo& entry = FindInfoByName(side.infos, name, side.kind);
  CheckNotNull(handle, side.kind, OBX_ERROR_BAD_PARAMETER);
  TensorBase& tensor = *CheckTensorHandle(handle);
  if (!tensor.Matches(entry.info)) CheckTensorInfo(tensor, entry.info);

  // Allocated beforehand, so that nothing can fail once the backend has made the binding.
  std::set<std::string> added = {entry.name};
  (this->*side.do_bind)(entry.name, tensor);
  side.bound.merge(added);
}

ModelBase* CheckModelHandle(ModelHandle handle) {
  CheckNotNull(handle, "model", OBX_ERROR_BAD_PARAMETER);
  return reinterpret_cast<ModelBase*>(handle);
}

}  // namespace OBX
