#pragma once

#include "ombrix.h"
#include "ops/abstract_op.h"

namespace OBX {

// Fills in the type and the name, and zeroes the rest, also for a kind that it then refuses.
void GetOperationDesc(const AbstractOp* op, OpDesc* desc);

}  // namespace OBX
