/*
 * Refuses bad operation codes, port numbers, record requests and handles by throwing, on behalf of
 * the operation classes and of code that receives handles.
 */
#include "ops/abstract_op.h"

#include <stdexcept>

#include "diagnostics/exception.h"
#include "ops/op_names.h"

namespace OBX {

void AbstractOp::CheckType(OpType type) {
  if (type == 0) throw Exception(OBX_ERROR_INTERNAL) << "Bad operation type";
}

void AbstractOp::CheckPortIndex(uint32_t port, size_t num_ports) {
  if (port >= num_ports) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << "Bad port index: " << port << ", must less than: " << num_ports;
  }
}

// The port has passed CheckPortIndex against the layouts, but the data types are a separate list.
// With two layouts and one data type, port 1 passes there and throws here.
DataType AbstractOp::GetDataTypeAt(const BasicParams& params, uint32_t port) {
  // Not at(), whose text differs between standard libraries.
  if (port >= params.output_data_types.size()) throw std::out_of_range("invalid vector subscript");
  return params.output_data_types[port];
}

void AbstractOp::RefuseParams(OpType requested) const {
  throw Exception(OBX_ERROR_INTERNAL)
      << "Requested params for " << requested << ", having params for " << GetType();
}

const AbstractOp* CheckOperationHandle(OperationHandle handle) {
  if (handle == nullptr) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Bad abstract operation handle";
  }
  // Undoes the cast in ToOperationHandle: a handle is the operation's own address.
  return reinterpret_cast<const AbstractOp*>(handle);
}

}  // namespace OBX
