// Binding tensors to a runner's buffers, and running it.
#include <algorithm>
#include <cstring>

#include "backend/vqu/model.h"
#include "backend/vqu/tensor.h"
#include "diagnostics/exception.h"
#include "diagnostics/printers.h"
#include "diagnostics/tracing.h"
#include "pelora/tarvex.h"

namespace OBX::VQU {
namespace {

using obx::tracelogging::TracedStep;
using obx::tracelogging::TraceEvent;

constexpr uint64_t kReportedMemorySize = 0x100000;
constexpr int32_t kNoTimeout = -1;

// A tensor stands for the one item that the port reports, or for its whole buffer.
void CheckElementCount(const Port& port, size_t count) {
  const size_t capacity = port.buffer->data({}).size / GetElementSize(port.info.data_type);
  const uint64_t reported = std::min<uint64_t>(GetElementCount(port.info), capacity);
  if (count != reported && count != capacity) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "Bad element count for " << port.name << ": " << count << ", expected: " << reported;
  }
}

// What an inference needs to know of a port's tensor. It is asked afresh each time, because the
// tensor may since have been bound elsewhere, or released.
struct Binding {
  void* data;
  void* runner_data;
  size_t element_count;
  size_t byte_size;
  bool converts;  // Only ever from or to float32: CheckTensorInfo accepts no other difference.

  bool IsZeroCopy() const { return data == runner_data; }
};

Binding GetBinding(const Port& port, const char* kind) {
  const std::shared_ptr<TensorMemory> tensor = port.tensor.lock();
  if (tensor == nullptr) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "The tensor bound to " << kind << " " << port.name << " has been released";
  }
  void* data = tensor->GetData();
  if (data == nullptr) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "QMODEL: Failed to map " << kind << " tensor for conversion";
  }
  return {data, port.buffer->data({}).address, tensor->GetElementCount(), tensor->GetByteSize(),
          tensor->GetDataType() != port.info.data_type};
}

void WriteInput(const Port& port) {
  const Binding binding = GetBinding(port, "input");
  if (binding.IsZeroCopy()) return;
  TraceEvent("input copy_buffer BEGIN");
  if (binding.converts) {
    Tarvex::copy_buffer(port.buffer, static_cast<float*>(binding.data), binding.element_count);
  } else {
    std::memcpy(binding.runner_data, binding.data, binding.byte_size);
  }
  TraceEvent("input copy_buffer END");
}

void ReadOutput(const Port& port) {
  const Binding binding = GetBinding(port, "output");
  if (binding.IsZeroCopy()) return;
  TraceEvent("output copy_buffer START");
  if (binding.converts) {
    Tarvex::copy_buffer(static_cast<float*>(binding.data), binding.element_count, port.buffer);
  } else {
    std::memcpy(binding.data, binding.runner_data, binding.byte_size);
  }
  TraceEvent("output copy_buffer END");
}

}  // namespace

void Model::CheckTensorInfo(const TensorBase& tensor, const TensorInfo& expected) const {
  if (tensor.GetInfo().data_type != OBX_DTYPE_FLOAT32 || expected.data_type != OBX_DTYPE_INT8) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "Unsupported dual dataType tensor: " << tensor.GetInfo() << " and " << expected;
  }
}

// The runner keeps its own layout and dimensions.
void Model::DoSetInputInfo(const std::string& /*name*/, const TensorInfo& /*info*/) {
  const TracedStep step("VQU.DoSetInputInfo");
}

void Model::DoGetInitOutputInfo(InfoMap& output_infos) {
  const TracedStep step("VQU.DoGetInitOutputInfo");
  for (const Port& port : output_ports_) output_infos.Insert(port.name) = port.info;
}

void Model::DoInit(const InfoMap& /*output_infos*/) { const TracedStep step("VQU.DoInit"); }

MemoryInfo Model::DoGetMemoryInfo() {
  const TracedStep step("VQU.DoGetMemoryInfo");
  return {kReportedMemorySize};
}

void Model::DoSetInput(const std::string& name, TensorBase& tensor) {
  const TracedStep step("VQU.DoSetInput");
  BindPort(input_ports_, name, tensor);
}

void Model::DoSetOutput(const std::string& name, TensorBase& tensor) {
  const TracedStep step("VQU.DoSetOutput");
  BindPort(output_ports_, name, tensor);
}

void Model::DoPrepare() { const TracedStep step("VQU.DoPrepare"); }

void Model::DoInfer() {
  const TracedStep step("VQU.DoInfer");
  // A prepared model has every input bound, but only the outputs that the caller has named.
  job_inputs_.clear();
  job_outputs_.clear();
  for (const Port& port : input_ports_) {
    if (!port.bound) continue;
    WriteInput(port);
    job_inputs_.push_back(port.buffer);
  }
  for (const Port& port : output_ports_) {
    if (!port.bound) continue;
    GetBinding(port, "output");  // No job is started whose results would have nowhere to go.
    job_outputs_.push_back(port.buffer);
  }

  TraceEvent("VQU graphRunner START");
  const auto [job, status] = runner_->submit(job_inputs_, job_outputs_);
  if (status != mosk::RunnerExt::kAccepted) {
    throw Exception(OBX_ERROR_INTERNAL) << "QMODEL: The runner refused the job, status: " << status;
  }
  runner_->wait(job, kNoTimeout);
  TraceEvent("VQU graphRunner END");

  for (const Port& port : output_ports_) {
    if (port.bound) ReadOutput(port);
  }
}

void Model::DoResetStates() { const TracedStep step("VQU.DoResetStates"); }

void Model::BindPort(std::vector<Port>& ports, const std::string& name, TensorBase& tensor) {
  const auto port = std::ranges::find(ports, name, &Port::name);
  if (port == ports.end()) return;
  const std::shared_ptr<TensorMemory>& memory = Tensor::MemoryOf(tensor);
  CheckElementCount(*port, memory->GetElementCount());
  if (memory->GetDataType() == port->info.data_type) {
    memory->BindRunnerBuffer(name, {runner_, port->buffer});
  } else {
    memory->AllocateStorage(name);
  }
  port->bound = true;
  port->tensor = memory;
}

}  // namespace OBX::VQU
