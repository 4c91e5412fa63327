#pragma once

namespace OBX {

class AbstractOp;

// The base of the graphs' output ports and of the backends' tensors.
class Tensor {
 public:
  virtual ~Tensor() = default;
};

// An output port, and so an edge of the graph. Its data type and layout are in the owner's record.
class AbstractTensor : public Tensor {
 public:
  explicit AbstractTensor(const AbstractOp* op) : owner(op) {}

  const AbstractOp* owner;
};

// Null for a tensor that is not a port.
inline const AbstractTensor* AsAbstractTensor(const Tensor* tensor) {
  return dynamic_cast<const AbstractTensor*>(tensor);
}

}  // namespace OBX
