#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/info_map.h"
#include "backend/tensor_base.h"
#include "ombrix.h"

namespace OBX {

enum class ModelState : int32_t { kUninitialized, kInitialized, kPrepared };

// What a model handle stands for. It checks the arguments, keeps the names and infos of the inputs
// and outputs, and decides by its state which of a backend's Do operations run.
class ModelBase {
 public:
  ModelBase() = default;
  ModelBase(const ModelBase&) = delete;
  ModelBase& operator=(const ModelBase&) = delete;
  virtual ~ModelBase() = default;

  // These leave the state alone.
  void GetInputNames(NameList* names) const;
  void GetOutputNames(NameList* names) const;
  void GetInputInfo(const char* name, TensorInfo* info);

  // These return the model to kUninitialized. Its bindings stay.
  void SetOutputNames(const NameList* names);
  void SetInputInfo(const char* name, const TensorInfo* info);

  // These initialise it first.
  void GetOutputInfo(const char* name, TensorInfo* info);
  void GetMemoryInfo(MemoryInfo* info);
  void SetInput(const char* name, TensorHandle input);
  void SetOutput(const char* name, TensorHandle output);

  // These leave it prepared.
  void Prepare();
  void Infer();
  void ResetStates();

  // Optional features, which are refused unless the backend overrides them.
  virtual void GetQOS(const char* key, uint32_t* value) const;
  virtual void SetDynamicParam(const char* key, uint32_t value);
  virtual void GetDynamicParam(const char* key, uint32_t* value) const;
  virtual void GetInputScaleFactor(const float** scale_ptr, uint64_t* count) const;
  virtual void GetOutputScaleFactor(const float** scale_ptr, uint64_t* count) const;

 protected:
  using QOSValues = std::map<std::string, uint32_t>;

  // For a backend's constructor.
  void SetInitialInputInfos(const std::vector<NamedInfo>& infos);
  void AssignOutputNames(std::vector<std::string> names);
  void SetScales(std::vector<float> input_scales, std::vector<float> output_scales);
  void SetQOS(const NameList& qos_strings, const uint32_t* qos_values);
  const QOSValues& GetQOSValues() const { return qos_values_; }

  // For a backend that offers the optional features.
  void GetQOSValue(const char* key, uint32_t* value) const;
  void GetInputScales(const float** scale_ptr, uint64_t* count) const;
  void GetOutputScales(const float** scale_ptr, uint64_t* count) const;

  // Judges a tensor that is to be bound although it differs from the model's info.
  virtual void CheckTensorInfo(const TensorBase& tensor, const TensorInfo& expected) const;
  // Whether outputs take on the layout that an input has been given in place of theirs.
  virtual bool PropagatesInputLayout() const { return true; }

  // An initialisation runs these in order, the first for each input.
  virtual void DoSetInputInfo(const std::string& name, const TensorInfo& info) = 0;
  virtual void DoGetInitOutputInfo(InfoMap& output_infos) = 0;
  virtual void DoInit(const InfoMap& output_infos) = 0;

  virtual MemoryInfo DoGetMemoryInfo() = 0;
  // A binding that fails must change nothing.
  virtual void DoSetInput(const std::string& name, TensorBase& tensor) = 0;
  virtual void DoSetOutput(const std::string& name, TensorBase& tensor) = 0;
  virtual void DoPrepare() = 0;
  virtual void DoInfer() = 0;
  virtual void DoResetStates() = 0;

 private:
  // The inputs or the outputs.
  struct Side {
    const char* kind;
    void (ModelBase::*do_bind)(const std::string&, TensorBase&);
    std::vector<std::string> names{};
    InfoMap infos{};
    std::set<std::string> bound{};
    std::vector<float> scales{};
  };

  void EnsureInitialized();
  void PropagateInputLayout();
  void Bind(Side& side, const char* name, TensorHandle handle);

  ModelState state_ = ModelState::kUninitialized;
  Side inputs_{"input", &ModelBase::DoSetInput};
  Side outputs_{"output", &ModelBase::DoSetOutput};
  InfoMap initial_input_infos_;
  QOSValues qos_values_;
};

inline ModelHandle ToModelHandle(ModelBase* model) { return reinterpret_cast<ModelHandle>(model); }

// Refuses a null handle.
ModelBase* CheckModelHandle(ModelHandle handle);

}  // namespace OBX
