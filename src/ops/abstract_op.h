#pragma once

#include <cstdint>
#include <string>

#include "ombrix.h"
#include "ops/basic_params.h"
#include "ops/tensor.h"

namespace OBX {

// An operation, as everything outside this folder sees it. It never changes or moves.
class AbstractOp {
 public:
  AbstractOp() = default;
  AbstractOp(const AbstractOp&) = delete;
  AbstractOp& operator=(const AbstractOp&) = delete;
  virtual ~AbstractOp() = default;

  virtual const std::string& GetName() const = 0;
  virtual OpType GetType() const = 0;
  virtual const BasicParams* GetParams() const = 0;

  // These three refuse a port that the operation does not have.
  virtual DataType GetOutputDataType(uint32_t port) const = 0;
  virtual Layout GetOutputLayout(uint32_t port) const = 0;
  virtual const AbstractTensor* GetOutput(uint32_t port) const = 0;

  // Fails unless the record is an X.
  template <typename X>
  const X& GetParamsAs() const {
    const auto* params = dynamic_cast<const X*>(GetParams());
    if (params == nullptr) RefuseParams(X::kOpType);
    return *params;
  }

 protected:
  // The checks are out of line, so that they are not compiled once for every record.
  static void CheckType(OpType type);
  static void CheckPortIndex(uint32_t port, size_t num_ports);
  static DataType GetDataTypeAt(const BasicParams& params, uint32_t port);

 private:
  [[noreturn]] void RefuseParams(OpType requested) const;
};

inline OperationHandle ToOperationHandle(const AbstractOp* op) {
  return reinterpret_cast<OperationHandle>(const_cast<AbstractOp*>(op));
}

// Refuses a null handle.
const AbstractOp* CheckOperationHandle(OperationHandle handle);

}  // namespace OBX
