// From a graph's JModel operation to a runner and the description of its ports.
#include <exception>
#include <map>
#include <utility>

#include "backend/jmodel_params.h"
#include "backend/vqu/data_types.h"
#include "backend/vqu/discovery.h"
#include "backend/vqu/model.h"
#include "diagnostics/exception.h"
#include "diagnostics/tracing.h"
#include "diagnostics/unicode.h"
#include "pelora/tarvex.h"
#include "platform/error_stream.h"

namespace OBX::VQU {
namespace {

using obx::tracelogging::TracedStep;
using obx::tracelogging::TraceEvent;

// Indexed by platform code, so the first entry answers for kNoPlatform.
constexpr const char* kPlatformEvents[kLastPlatform + 1] = {
    "VQU Platform Unknown", "VQU Platform 1", "VQU Platform 2", "VQU Platform 3", "VQU Platform 4"};

constexpr Layout kLayoutsByRank[OBX_MAX_DIMS + 1] = {OBX_LAYOUT_UNDEFINED, OBX_LAYOUT_C,
                                                     OBX_LAYOUT_NC,        OBX_LAYOUT_HWC,
                                                     OBX_LAYOUT_NHWC,      OBX_LAYOUT_UNDEFINED};

// The last entry for the machine's platform, or for any platform if the machine has none. An
// earlier entry is never tried in its place.
std::unique_ptr<qel::Graph> DeserializeEntry(const jenta::obxJmodel::obxJmodel& container) {
  const int32_t found = DetectVquPlatform();
  TraceEvent(kPlatformEvents[found]);
  // The test comes before the decrement, so the unsigned index never wraps inside the body: three
  // entries are visited as 2, 1, 0. A container without entries skips the loop and ends in the
  // null result that LoadRuntimeGraph reports.
  for (uint32_t entry = container.GetEntryCount(); entry-- > 0;) {
    const int32_t kind = container.GetEntryKind(entry);
    // With platform 2 and entries of kinds 2, 2, 3, the entry at index 1 is loaded. If no platform
    // was found, the one of kind 3 is. Kinds outside 1 to kLastPlatform are passed over in both
    // cases.
    if (kind >= 1 && kind <= kLastPlatform && (kind == found || found == kNoPlatform)) {
      return qel::Graph::deserialize_from_memory(container.GetPayloadData(entry, 0),
                                                 container.GetPayloadSize(entry, 0));
    }
  }
  return nullptr;
}

// A container wins over bytes in memory, and the path is read only when both pointers are null.
std::unique_ptr<qel::Graph> Deserialize(const JModelParams& params) {
  if (params.container != nullptr) return DeserializeEntry(*params.container);
  if (params.model_data != nullptr) {
    return qel::Graph::deserialize_from_memory(params.model_data, params.model_size);
  }
  return qel::Graph::deserialize(Utf16ToUtf8(params.path));
}

// A runtime shape of {4, 224, 224, 3} is reported as {1, 224, 224, 3} with layout NHWC. The rank
// indexes kLayoutsByRank directly, so it must not exceed OBX_MAX_DIMS.
TensorInfo DescribeTensor(const qel::Tensor& tensor) {
  const std::vector<uint32_t> dims(tensor.shape().begin(), tensor.shape().end());
  TensorInfo info =
      MakeTensorInfo(RuntimeDataTypeToDataType(tensor.data_type()), OBX_LAYOUT_UNDEFINED, dims);
  info.layout = kLayoutsByRank[dims.size()];
  info.shape[0] = 1;  // Callers are shown one item of a batch, whatever the buffer holds.
  return info;
}

// Keeps the order of the buffers and borrows the pointers, which is why a binding made later by
// BindPort is tied to the lifetime of the runner.
std::vector<Port> MakePorts(const std::vector<mosk::TensorBuffer*>& buffers) {
  std::vector<Port> ports;
  for (mosk::TensorBuffer* buffer : buffers) {
    const qel::Tensor& tensor = *buffer->get_tensor();
    const NamedInfo description{tensor.name(), DescribeTensor(tensor)};
    ports.push_back({description, buffer});
  }
  return ports;
}

}  // namespace

// The steps depend on one another: the root subgraph must carry its runner attributes, and attrs_
// its QOS values, before CreateRunner uses them, and DescribePorts reads everything from the
// finished runner.
Model::Model(const Graph& graph, const Context* context, const NameList* qos_strings,
             const uint32_t* qos_values) {
  const TracedStep step("VQU.Model");
  LoadRuntimeGraph(graph);
  qel::Subgraph* root = runtime_graph_->root_subgraph();
  if (root == nullptr) throw Exception(OBX_ERROR_BAD_PARAMETER) << "QMODEL: Failed to get subgraph";
  SetRunnerAttributes(*root);

  attrs_ = qel::Attrs::create();
  if (qos_strings != nullptr) {
    SetQOS(*qos_strings, qos_values);
    attrs_->set_attribute("qos_params", GetQOSValues());
  }
  CreateRunner(root, context, qos_strings != nullptr);
  DescribePorts();
}

Model::~Model() {
  // By hand, so that the step covers the time that the runtime takes.
  const TracedStep step("VQU.~Model");
  // The runner goes first because it was created from the other two. Destruction in reverse order
  // of declaration would give the same sequence.
  runner_.reset();
  attrs_.reset();
  runtime_graph_.reset();
}

void Model::SetRunnerAttributes(qel::Subgraph& root) {
  std::map<std::string, std::string> libraries;
  for (const char* mode : {"ref", "run", "sim"}) libraries.emplace(mode, "libtarvex.so");
  root.set_attribute("runner", std::move(libraries));

  for (qel::Subgraph* child : root.children()) {
    // Children without a device are skipped before the attribute is read. A CPU child gets a
    // kernel only if it is the padding subgraph, and children on other devices than CPU and HVU
    // stay as they are.
    if (!child->has_attribute("device")) continue;
    const std::string device = child->attribute<std::string>("device");
    if (device == "CPU" && child->name() == "subgraph_pad") {
      child->set_attribute("kernel", std::string("PadKernelRunner"));
    } else if (device == "HVU") {
      child->set_attribute("kernel", std::string("HvuKernelRunner"));
    }
  }
}

void Model::LoadRuntimeGraph(const Graph& graph) {
  const AbstractOp& op = *graph.GetOperationAt(0)->op;
  // Only operation 0 is looked at, and its kind has to be settled before its parameters are read
  // as JModelParams.
  if (!op.GetParams()->is_model_op) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "VQU: Model cannot be created by a non-JModel graph object";
  }
  runtime_graph_ = Deserialize(op.GetParamsAs<JModelParams>());
  if (runtime_graph_ == nullptr) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "VQU: Failed to deserialize model";
  }
}

// A runtime that throws and one that returns null end in the same library exception. The text of a
// thrown error goes to the error stream, since the final message does not include it.
void Model::CreateRunner(qel::Subgraph* root, const Context* context, bool has_qos) {
  std::unique_ptr<mosk::RunnerExt> runner;
  try {
    runner = GetHWAttrs(root, context, has_qos);
  } catch (const std::exception& error) {
    platform::WriteErrorStream(std::string(error.what()) + '\n');
  }
  if (runner == nullptr) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "QMODEL: Failed to create model runner";
  }
  // Shared from here on, so that BindPort can give tensors a pointer to a buffer that expires
  // together with the runner.
  runner_ = std::move(runner);
}

// A context takes precedence, and QOS values still reach the runner then because they are already
// in attrs_. With neither a context nor QOS, the runner is created without attributes.
std::unique_ptr<mosk::RunnerExt> Model::GetHWAttrs(qel::Subgraph* root, const Context* context,
                                                   bool has_qos) {
  if (context != nullptr) {
    const TracedStep step("VQU.GetHWAttrs CtxIndex=", context->GetDeviceIndex());
    // The runtime's index is one lower than ours: context 1 becomes 0, and 0, which leaves the
    // choice to the runtime, becomes -1.
    attrs_->set_attribute("ctx_idx", int32_t{context->GetDeviceIndex() - 1});
    attrs_->set_attribute("async_exec", false);
    return Tarvex::create_graph_runner(root, attrs_.get(), false);
  }
  if (has_qos) {
    const TracedStep step("VQU.GetHWAttrs QOS");
    return Tarvex::create_graph_runner(root, attrs_.get(), false);
  }
  return Tarvex::create_graph_runner(root, nullptr, false);
}

// Needs runner_ to be set. The ports made here start out unbound, and the names and infos that the
// base class receives come from the same lists that BindPort later searches by name.
void Model::DescribePorts() {
  std::vector<float> output_scales = Tarvex::get_output_scale_factors(runner_.get());
  SetScales(Tarvex::get_input_scale_factors(runner_.get()), std::move(output_scales));

  input_ports_ = MakePorts(runner_->input_buffers());
  output_ports_ = MakePorts(runner_->output_buffers());
  job_inputs_.reserve(input_ports_.size());
  job_outputs_.reserve(output_ports_.size());
  SetInitialInputInfos({input_ports_.begin(), input_ports_.end()});

  std::vector<std::string> output_names;
  for (const Port& port : output_ports_) output_names.push_back(port.name);
  AssignOutputNames(std::move(output_names));
}

}  // namespace OBX::VQU
