#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/model_base.h"
#include "backend/vqu/context.h"
#include "backend/vqu/tensor_memory.h"
#include "graph/graph.h"
#include "pelora/mosk.h"
#include "pelora/qel.h"

namespace OBX::VQU {

// An input or an output of a runner, and the tensor that is bound to it.
struct Port : NamedInfo {
  mosk::TensorBuffer* buffer;
  bool bound = false;  // Also once the tensor is released: the model then refuses to run.
  std::weak_ptr<TensorMemory> tensor{};
};

// A compiled model on a graph runner. It keeps nothing of the graph or the context.
class Model final : public ModelBase {
 public:
  // Without a context the runtime chooses the hardware context.
  Model(const Graph& graph, const Context* context, const NameList* qos_strings,
        const uint32_t* qos_values);
  ~Model() override;

  // Tells the runtime what runs the graph and each of its children.
  static void SetRunnerAttributes(qel::Subgraph& root);

  void GetQOS(const char* key, uint32_t* value) const override { GetQOSValue(key, value); }

  void GetInputScaleFactor(const float** scale_ptr, uint64_t* count) const override {
    GetInputScales(scale_ptr, count);
  }

  void GetOutputScaleFactor(const float** scale_ptr, uint64_t* count) const override {
    GetOutputScales(scale_ptr, count);
  }

 private:
  void LoadRuntimeGraph(const Graph& graph);
  void CreateRunner(qel::Subgraph* root, const Context* context, bool has_qos);
  std::unique_ptr<mosk::RunnerExt> GetHWAttrs(qel::Subgraph* root, const Context* context,
                                              bool has_qos);
  void DescribePorts();

  void CheckTensorInfo(const TensorBase& tensor, const TensorInfo& expected) const override;
  void DoSetInputInfo(const std::string& name, const TensorInfo& info) override;
  void DoGetInitOutputInfo(InfoMap& output_infos) override;
  void DoInit(const InfoMap& output_infos) override;
  MemoryInfo DoGetMemoryInfo() override;
  void DoSetInput(const std::string& name, TensorBase& tensor) override;
  void DoSetOutput(const std::string& name, TensorBase& tensor) override;
  void DoPrepare() override;
  void DoInfer() override;
  void DoResetStates() override;

  void BindPort(std::vector<Port>& ports, const std::string& name, TensorBase& tensor);

  std::unique_ptr<qel::Graph> runtime_graph_;
  std::unique_ptr<qel::Attrs> attrs_;
  std::shared_ptr<mosk::RunnerExt> runner_;  // The only lasting owner; tensors watch it weakly.
  std::vector<Port> input_ports_;            // Both in the runner's order.
  std::vector<Port> output_ports_;
  // The buffers of a job. They have room for every port, so that an inference allocates nothing.
  std::vector<mosk::TensorBuffer*> job_inputs_;
  std::vector<mosk::TensorBuffer*> job_outputs_;
};

}  // namespace OBX::VQU
