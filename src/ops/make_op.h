/*
 * Turns a filled parameter record into an operation that owns it, through MakeOp for built-in
 * kinds and MakeCustomOp for registered types. The record is moved in, one output tensor is made
 * for each output layout, and port queries are checked against the number of these tensors.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ops/abstract_op.h"
#include "ops/params.h"

namespace OBX {

// The one implementation of AbstractOp: a record, a code, and a port for each output layout.
template <typename X>
class AbstractOpWithParams : public AbstractOp {
 public:
  // outputs_ takes its size from params_, as the parameter has been moved from by then. Members
  // are built in the order of their declaration, so params_ must stay declared before outputs_.
  explicit AbstractOpWithParams(X params, OpType type = X::kOpType)
      : params_(std::move(params)),
        type_(type),
        outputs_(params_.output_layouts.size(), AbstractTensor(this)) {
    CheckType(type);
  }

  const std::string& GetName() const override { return params_.name; }
  OpType GetType() const override { return type_; }
  const BasicParams* GetParams() const override { return &params_; }

  DataType GetOutputDataType(uint32_t port) const override {
    CheckPortIndex(port, outputs_.size());
    return GetDataTypeAt(params_, port);
  }

  Layout GetOutputLayout(uint32_t port) const override {
    CheckPortIndex(port, outputs_.size());
    return params_.output_layouts[port];
  }

  const AbstractTensor* GetOutput(uint32_t port) const override {
    CheckPortIndex(port, outputs_.size());
    // The vector is const and never reallocates, so this address holds for the life of the
    // operation.
    return &outputs_[port];
  }

 private:
  const X params_;
  const OpType type_;
  const std::vector<AbstractTensor> outputs_;  // Consumers' records point at these.
};

class AbstractCustomOp final : public AbstractOpWithParams<CustomParams> {
 public:
  // The code in CustomParams is 0, which CheckType refuses, so the registered type has to be
  // passed in.
  AbstractCustomOp(CustomParams params, OpType type)
      : AbstractOpWithParams(std::move(params), type) {}
};

template <typename X>
std::unique_ptr<AbstractOp> MakeOp(X params) {
  return std::make_unique<AbstractOpWithParams<X>>(std::move(params));
}

inline std::unique_ptr<AbstractCustomOp> MakeCustomOp(CustomParams params, OpType type) {
  return std::make_unique<AbstractCustomOp>(std::move(params), type);
}

}  // namespace OBX
