// What the model fuzzers do with a buffer: load it, make a model of it, bind every input and output
// and run it, first with tensors of the model's own data types and then with float32 ones, which
// the library converts. The inputs hold the buffer's own bytes, over and over, so that their values
// vary as the model does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "ombrix.h"

class ModelRun {
 public:
  ModelRun(ContextHandle context, ModelHandle model, bool as_float)
      : context_(context), model_(model), as_float_(as_float) {}
  ModelRun(const ModelRun&) = delete;
  ModelRun& operator=(const ModelRun&) = delete;
  ~ModelRun() {
    for (TensorHandle tensor : tensors_) obxReleaseTensor(tensor);
  }

  // Binds a tensor to each name that `list` gives; false if any of it fails.
  bool BindAll(Status (*list)(ModelHandle, NameList*),
               Status (*describe)(ModelHandle, const char*, TensorInfo*),
               Status (*bind)(ModelHandle, const char*, TensorHandle),
               std::span<const uint8_t> fill) {
    NameList names{};
    if (list(model_, &names) != OBX_OK) return false;
    bool bound = true;
    for (uint64_t i = 0; i < names.count && bound; ++i) {
      TensorInfo info{};
      TensorHandle tensor = nullptr;
      bound = describe(model_, names.items[i], &info) == OBX_OK;
      if (bound && as_float_) info.data_type = OBX_DTYPE_FLOAT32;
      bound =
          bound && obxCreateTensor(context_, &info, OBX_ACCESS_MODE_READ_WRITE, &tensor) == OBX_OK;
      if (tensor != nullptr) tensors_.push_back(tensor);
      bound = bound && bind(model_, names.items[i], tensor) == OBX_OK && Fill(tensor, fill);
    }
    std::free(names.items);
    return bound;
  }

 private:
  // Repeats `values` over the tensor, or zeroes it when there are none.
  static bool Fill(TensorHandle tensor, std::span<const uint8_t> values) {
    void* data = nullptr;
    uint64_t size = 0;
    if (obxMapTensor(tensor, &data, &size) != OBX_OK) return false;
    auto* bytes = static_cast<uint8_t*>(data);
    for (uint64_t i = 0; bytes != nullptr && i < size; ++i) {
      bytes[i] = values.empty() ? 0 : values[i % values.size()];
    }
    return obxUnmapTensor(tensor, data) == OBX_OK;
  }

  ContextHandle context_;
  ModelHandle model_;
  bool as_float_;
  std::vector<TensorHandle> tensors_;
};

inline void RunModel(ContextHandle context, ModelHandle model, bool as_float,
                     std::span<const uint8_t> fill) {
  const float* scales = nullptr;
  uint64_t count = 0;
  obxGetModelInputScaleFactor(model, &scales, &count);
  obxGetModelOutputScaleFactor(model, &scales, &count);

  ModelRun run(context, model, as_float);
  if (run.BindAll(obxGetModelInputNames, obxGetModelInputInfo, obxSetModelInput, fill) &&
      run.BindAll(obxGetModelOutputNames, obxGetModelOutputInfo, obxSetModelOutput, {})) {
    obxInfer(model);
  }
}

inline int FuzzModelBuffer(GraphFormat format, const uint8_t* data, size_t size) {
  static const ContextHandle context = [] {
    const ContextParams params{};
    ContextHandle made = nullptr;
    if (obxCreateDefaultContext(&params, &made) != OBX_OK) std::abort();
    return made;
  }();
  GraphHandle graph = nullptr;
  if (obxLoadGraphFromBuffer(nullptr, size, data, format, &graph) != OBX_OK) return 0;
  ModelHandle model = nullptr;
  if (obxCreateModelFromGraph(context, graph, &model, nullptr, nullptr) == OBX_OK) {
    RunModel(context, model, false, {data, size});
    RunModel(context, model, true, {data, size});
    obxReleaseModel(model);
  }
  obxReleaseGraph(graph);
  return 0;
}
