// Operations of registered types, whose outputs the application's callback declares.
#include <exception>
#include <string>

#include "graph/creators/creator.h"
#include "ops/op_type_registry.h"

namespace OBX {
namespace {

// Holds the first failure a callback reports. OBX_OK means there is none so far.
struct CustomOpError {
  Status status = OBX_OK;
  std::string message;
};

// What a running callback has said so far. Its two functions take no context, so they find this
// through their thread.
class CustomOpScratch {
 public:
  // Saves the scratch already current on this thread and takes its place. If a callback creates
  // another custom operation, the inner scratch gives way to the outer one again when it is
  // destroyed.
  explicit CustomOpScratch(CustomParams& record)
      : params(record), outer_(std::exchange(current, this)) {}
  // A copy would restore `outer_` a second time when destroyed, so copying is ruled out.
  CustomOpScratch(const CustomOpScratch&) = delete;
  CustomOpScratch& operator=(const CustomOpScratch&) = delete;
  ~CustomOpScratch() { current = outer_; }

  static inline thread_local CustomOpScratch* current = nullptr;

  CustomParams& params;
  CustomOpError error;

 private:
  CustomOpScratch* outer_;
};

// The application calls these two, so nothing may be thrown out of them.
void SetCustomOpError(Status status, const char* message) noexcept {
  CustomOpScratch* scratch = CustomOpScratch::current;
  // Outside a callback the call does nothing, and after a first error later ones are dropped.
  if (scratch == nullptr || scratch->error.status != OBX_OK) return;
  scratch->error.status = status;
  scratch->error.message.clear();
  try {
    scratch->error.message = message != nullptr ? message : "NULL";
  } catch (...) {
    // The status alone still fails the creation.
  }
}

void AddCustomOpOutput(DataType data_type, Layout layout) noexcept {
  CustomOpScratch* scratch = CustomOpScratch::current;
  if (scratch == nullptr) return;
  try {
    // The n-th call describes output port n - 1. If the second push_back throws, the lists differ
    // in length, but the recorded error makes DeclareOutputs throw before they can reach the
    // graph.
    scratch->params.output_data_types.push_back(data_type);
    scratch->params.output_layouts.push_back(layout);
  } catch (const std::exception& error) {
    SetCustomOpError(OBX_ERROR_INTERNAL, error.what());
  } catch (...) {
    SetCustomOpError(OBX_ERROR_INTERNAL, "Unknown error");
  }
}

void DeclareOutputs(OpType type, const std::vector<GraphNode*>& inputs, CustomParams& params) {
  std::vector<TensorInfo> infos;
  infos.reserve(inputs.size());
  for (const GraphNode* input : inputs)
    infos.push_back({input->GetDataType(), input->GetLayout(), {}});
  // The context points at the local `infos` and at the copied data in `params`, so the callback
  // may use its pointers only while it runs.
  const CustomOpContext context = {
      .num_inputs = infos.size(),
      .inputs = infos.empty() ? nullptr : infos.data(),
      .data = params.data.empty() ? nullptr : params.data.data(),
      .add_output = AddCustomOpOutput,
      .set_error = SetCustomOpError,
  };

  CustomOpScratch scratch(params);
  GetGraphOpType(type).callback(&context);
  // Thrown only after the callback has returned, so no exception has to pass through the
  // application's code.
  if (scratch.error.status != OBX_OK)
    throw Exception(scratch.error.status) << scratch.error.message;
}

}  // namespace

// The caller's data is copied into `params` first, because the callback gets a pointer to that
// copy. DeclareOutputs must run before AddToGraph, since it fills the output types and layouts
// that the new operation carries.
GraphNode* CreateCustomOperation(Graph* graph, const OpDesc* desc) {
  const CustomOpDesc& custom = desc->as.custom;
  std::vector<GraphNode*> inputs = AddInputs(graph, custom.inputs, custom.num_inputs);
  CustomParams params;
  params.name = desc->op_name;
  params.inputs.resize(inputs.size());
  if (custom.data != nullptr) params.data = CopyBytes(custom.data, custom.data_size);
  DeclareOutputs(desc->op_type, inputs, params);
  return AddToGraph(graph, std::move(params), std::move(inputs), desc->op_type);
}

}  // namespace OBX
