// Making and running models through the C interface. The helpers that give no Outcome are for
// setting a scene: they throw if the library refuses.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "ombrix.h"
#include "support/loading.h"
#include "support/qmodel_builder.h"

namespace OBX::test {

// One deleter for the three kinds of handle: the overload is chosen by the handle's type. A
// unique_ptr does not call it for null.
struct Releaser {
  void operator()(ContextHandle context) const { obxReleaseContext(context); }
  void operator()(ModelHandle model) const { obxReleaseModel(model); }
  void operator()(TensorHandle tensor) const { obxReleaseTensor(tensor); }
};

using ContextPtr = std::unique_ptr<ObxContext, Releaser>;
using ModelPtr = std::unique_ptr<ObxModel, Releaser>;
using TensorPtr = std::unique_ptr<ObxTensor, Releaser>;

// Turns a failed status into an exception with the library's last error, so it has to come right
// after the call it checks.
inline void Must(Status status) {
  if (status != OBX_OK) throw std::runtime_error(obxGetLastError());
}

// Only a view: the bytes have to outlive it.
inline std::string_view AsText(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline ContextPtr MakeContext(uint32_t device_index = 0) {
  const ContextParams params{device_index};
  ContextHandle context = nullptr;
  Must(obxCreateDefaultContext(&params, &context));
  return ContextPtr(context);
}

struct Created {
  Outcome outcome;
  ModelPtr model;  // Null after a failure.
};

struct ModelOptions {
  ContextHandle context = nullptr;  // Null for one of index 0.
  const NameList* qos_strings = nullptr;
  const uint32_t* qos_values = nullptr;
};

// A context made here is released on return, so the model outlives the caller's only handle to it.
// A context from the options stays with the caller.
inline Created CreateModel(GraphHandle graph, const ModelOptions& options = {}) {
  const ContextPtr own_context = options.context == nullptr ? MakeContext() : nullptr;
  ModelHandle model = nullptr;
  // Braces evaluate from left to right, so the call has filled in `model` before ModelPtr takes
  // it. With parentheses that order would not be certain.
  return {Call(obxCreateModelFromGraph(own_context ? own_context.get() : options.context, graph,
                                       &model, options.qos_strings, options.qos_values)),
          ModelPtr(model)};
}

// The bytes and the graph are gone by the time it returns.
inline Created CreateModel(const qtest::Model& source, const ModelOptions& options = {}) {
  const std::vector<uint8_t> bytes = qtest::Serialize(source);
  // The loaded graph is a temporary that lasts until the inner CreateModel has returned.
  return CreateModel(LoadBuffer(AsText(bytes), OBX_GRAPH_FORMAT_QMODEL_BUFFER).graph.get(),
                     options);
}

inline ModelPtr MakeModel(const qtest::Model& source) {
  Created created = CreateModel(source);
  Must(created.outcome.status);
  return std::move(created.model);
}

inline TensorPtr MakeTensor(const TensorInfo& info) {
  TensorHandle tensor = nullptr;
  // The temporary context is released at the end of this statement, while the tensor is handed on.
  Must(obxCreateTensor(MakeContext().get(), &info, OBX_ACCESS_MODE_READ_WRITE, &tensor));
  return TensorPtr(tensor);
}

inline TensorInfo InputInfo(ModelHandle model, const char* name = nullptr) {
  TensorInfo info{};
  Must(obxGetModelInputInfo(model, name, &info));
  return info;
}

inline TensorInfo OutputInfo(ModelHandle model, const char* name = nullptr) {
  TensorInfo info{};
  Must(obxGetModelOutputInfo(model, name, &info));
  return info;
}

// A model of one input and one output, with a tensor bound to each.
struct BoundModel {
  // A data type of 0 stands for the model's own.
  explicit BoundModel(ModelPtr unbound, DataType data_type = {}) : model(std::move(unbound)) {
    // Takes the info by value, so that a changed data type stays in the tensor and does not touch
    // the model's own description. The shape is kept.
    const auto make_tensor = [data_type](TensorInfo info) {
      if (data_type != 0) info.data_type = data_type;
      return MakeTensor(info);
    };
    input = make_tensor(InputInfo(model.get()));
    output = make_tensor(OutputInfo(model.get()));
    Must(obxSetModelInput(model.get(), nullptr, input.get()));
    Must(obxSetModelOutput(model.get(), nullptr, output.get()));
  }

  // Can be called again, as the tensors stay bound; write the input before and read the output
  // after.
  Outcome Infer() const { return Call(obxInfer(model.get())); }

  // Declared first and so destroyed last: the tensors are released before the model they are bound
  // to.
  ModelPtr model;
  TensorPtr input;
  TensorPtr output;
};

// A view of the mapped memory, without a copy, so it must not be used after the tensor is
// released. Bytes that do not fill an element are dropped: 10 bytes seen as float give 2 elements.
template <typename T>
std::span<T> Elements(const TensorPtr& tensor) {
  void* data = nullptr;
  uint64_t size = 0;
  Must(obxMapTensor(tensor.get(), &data, &size));
  return {static_cast<T*>(data), static_cast<size_t>(size / sizeof(T))};
}

// Copies the elements, so the result stays as it is when the tensor is written again or released.
template <typename T>
std::vector<T> Read(const TensorPtr& tensor) {
  const std::span<T> elements = Elements<T>(tensor);
  return {elements.begin(), elements.end()};
}

template <typename T>
void Write(const TensorPtr& tensor, const std::vector<T>& values) {
  const std::span<T> elements = Elements<T>(tensor);
  // Checked before copying, since a longer vector would run past the mapped memory and a shorter
  // one would leave old values at the end.
  if (elements.size() != values.size()) throw std::length_error("The tensor has another size");
  std::ranges::copy(values, elements.begin());
}

}  // namespace OBX::test
