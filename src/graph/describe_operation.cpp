/*
 * Turns a stored operation back into the public description that an application can read.
 * GetOperationDesc clears the description, sets type and name, and then picks by type the record
 * to read and the block to fill; the Describe overloads do the copying. Input tensors are reported
 * as handles of the operations that produce them. Name, constant data and the input array of a
 * custom operation are lent as pointers, not copied for the caller. Only the types named in the
 * switch and registered custom types are supported; others end in an exception.
 */
#include "graph/describe_operation.h"

#include <cstring>
#include <vector>

#include "diagnostics/exception.h"
#include "graph/graph_node.h"
#include "ops/op_type_registry.h"
#include "ops/params.h"
#include "ops/tensor_desc.h"
#include "platform/per_thread.h"

namespace OBX {
namespace {

// Backs the `inputs` pointer of a custom operation's description. The next such description on the
// same thread overwrites it, so a caller who needs the handles longer must copy them.
platform::PerThread<std::vector<OperationHandle>> DescribeInputs;

// A null tensor, as for an input that was not given, becomes a null handle.
OperationHandle Producer(const Tensor* input) {
  return input != nullptr ? ToOperationHandle(AsAbstractTensor(input)->owner) : nullptr;
}

// Describes port 0, the only output these source records are asked about.
template <typename X>
TensorInfo GetTensorInfo(const X& params) {
  return MakeTensorInfo(params.output_data_types[0], params.output_layouts[0], params.dims);
}

// Field by field, since assigning a whole block would leave its padding undefined.
void Describe(const BinaryOpParams& params, BinaryOpDesc& desc) {
  desc.input_a = Producer(params.input_a);
  desc.input_b = Producer(params.input_b);
}

void Describe(const AssignParams& params, AssignOpDesc& desc) {
  desc.target = Producer(params.target);
  desc.value = Producer(params.value);
}

// Fits any record with an `input` member; the type of the description block keeps it apart from
// the other overloads.
void Describe(const auto& params, UnaryOpDesc& desc) { desc.input = Producer(params.input); }

void Describe(const QuantizeLinearParams& params, QuantizeLinearOpDesc& desc) {
  desc.input = Producer(params.input);
  desc.scale = Producer(params.scale);
  desc.zero_point = Producer(params.zero_point);
}

void Describe(const TopKParams& params, TopKOpDesc& desc) {
  desc.input = Producer(params.input);
  desc.axis = params.axis;
  desc.k = params.k;
}

void Describe(const PlaceholderParams& params, PlaceholderOpDesc& desc) {
  desc.tensor_info = GetTensorInfo(params);
}

void Describe(const ConstParams& params, ConstOpDesc& desc) {
  desc.tensor_info = GetTensorInfo(params);
  // The pointer leads into the operation's own data and is valid only as long as the operation
  // keeps it. Null tells that the constant was made without data.
  desc.data = params.data.empty() ? nullptr : params.data.data();
}

void Describe(const CustomParams& params, CustomOpDesc& desc) {
  std::vector<OperationHandle>& handles = DescribeInputs.Get();
  handles.clear();
  for (const Tensor* input : params.inputs) handles.push_back(Producer(input));
  desc.num_inputs = handles.size();
  // Taken after the loop, since push_back may move the array while it grows.
  desc.inputs = handles.data();
}

}  // namespace

void GetOperationDesc(const AbstractOp* op, OpDesc* desc) {
  // Clears padding and the unused parts of the union too, so nothing from the caller's memory
  // remains in the result.
  std::memset(desc, 0, sizeof(*desc));
  desc->op_type = op->GetType();
  desc->op_name = op->GetName().c_str();

  // Each case must pair the record type of its kind with the matching block, as neither choice is
  // derived from the other.
  switch (op->GetType()) {
    case OBX_OP_ADD:
      return Describe(op->GetParamsAs<AddParams>(), desc->as.binary);
    case OBX_OP_DIV:
      return Describe(op->GetParamsAs<DivParams>(), desc->as.binary);
    case OBX_OP_ASSIGN:
      return Describe(op->GetParamsAs<AssignParams>(), desc->as.assign);
    case OBX_OP_IDENTITY:
      return Describe(op->GetParamsAs<IdentityParams>(), desc->as.unary);
    case OBX_OP_VARIABLE:
      return Describe(op->GetParamsAs<VariableParams>(), desc->as.unary);
    case OBX_OP_QUANTIZE_LINEAR:
      return Describe(op->GetParamsAs<QuantizeLinearParams>(), desc->as.quantize_linear);
    case OBX_OP_TOP_K:
      return Describe(op->GetParamsAs<TopKParams>(), desc->as.top_k);
    case OBX_OP_PLACEHOLDER:
      return Describe(op->GetParamsAs<PlaceholderParams>(), desc->as.placeholder);
    case OBX_OP_CONST:
      return Describe(op->GetParamsAs<ConstParams>(), desc->as.constant);
    default:
      // Registered types get their numbers at run time and cannot be case labels, so they are
      // recognised here.
      if (IsGraphOpType(op->GetType())) {
        return Describe(op->GetParamsAs<CustomParams>(), desc->as.custom);
      }
      throw Exception(OBX_ERROR_NOT_IMPLEMENTED) << "Cannot get description for operation: " << *op;
  }
}

}  // namespace OBX
