/*
 * Creates and describes the operations of a graph, and registers or unregisters operation types.
 * An operation is made inside a graph that the caller names, whereas the type functions take no
 * graph or context at all. Results are written through pointers that are checked before the work
 * starts.
 */
#include "api/call_line.h"
#include "api/frame.h"
#include "diagnostics/checks.h"
#include "graph/create_operation.h"
#include "graph/describe_operation.h"
#include "ombrix.h"
#include "ops/op_type_registry.h"

using namespace OBX;

Status obxCreateOperation(GraphHandle graph, const OpDesc* op_desc, OperationHandle* op) {
  return ApiCall([&] {
    // Pointee reads the type and the name out of the descriptor, and prints NULL for a null one,
    // as this precedes the check.
    LogCall("obxCreateOperation", Arg{"graph", graph}, Arg{"op_desc", Pointee{op_desc}},
            Arg{"op", op});
    CheckNotNull(op_desc, "op_desc", OBX_ERROR_BAD_PARAMETER);
    CheckNotNull(op, "op", OBX_ERROR_BAD_PARAMETER);
    *op = CreateOperation(CheckGraphHandle(graph), op_desc)->GetHandle();
  });
}

Status obxGetOperationDesc(OperationHandle op, OpDesc* op_desc) {
  return ApiCall([&] {
    // The descriptor is about to be filled in, so only its address is logged.
    LogCall("obxGetOperationDesc", Arg{"op", op}, Arg{"op_desc", op_desc});
    CheckNotNull(op, "op", OBX_ERROR_BAD_PARAMETER);
    CheckNotNull(op_desc, "op_desc", OBX_ERROR_BAD_PARAMETER);
    GetOperationDesc(CheckOperationHandle(op), op_desc);
  });
}

Status obxRegisterGraphOpType(void* /*reserved*/, const GraphOpTypeSpec* spec, OpType* op_type) {
  return ApiCall([&] {
    LogCall("obxRegisterGraphOpType", Arg{"spec", spec}, Arg{"op_type", op_type});
    CheckNotNull(spec, "spec", OBX_ERROR_BAD_PARAMETER);
    CheckNotNull(op_type, "op_type", OBX_ERROR_BAD_PARAMETER);
    *op_type = RegisterGraphOpType(spec);
  });
}

Status obxUnregisterGraphOpType(void* /*reserved*/, OpType op_type) {
  return ApiCall([&] {
    LogCall("obxUnregisterGraphOpType", Arg{"op_type", op_type});
    // The type is passed by value, so there is no pointer to check first.
    UnregisterGraphOpType(op_type);
  });
}
