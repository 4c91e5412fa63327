// Compiled applications depend on these sizes and offsets.
#include <cstddef>

#include "ombrix.h"

// Path characters are two bytes wide, so a build where the type has four fails here.
static_assert(sizeof(PathChar) == 2);
static_assert(sizeof(TensorInfo) == 28 && offsetof(TensorInfo, shape) == 8);
static_assert(sizeof(NameList) == 16 && sizeof(OperationList) == 16);
static_assert(sizeof(ContextParams) == 4 && sizeof(MemoryInfo) == 8);

static_assert(sizeof(OpDesc) == 88 && alignof(OpDesc) == 8);
static_assert(offsetof(OpDesc, op_name) == 8 && offsetof(OpDesc, as) == 16);
// The union starts at offset 16 of 88 bytes, so it has at most 72. If its first member were
// smaller, the bytes past that member could keep old values after OpDesc{}.
static_assert(sizeof(ConvOpDesc) == sizeof(OpDesc::as), "OpDesc{} zeroes only the first member");

static_assert(sizeof(GraphOpTypeSpec) == 24);
static_assert(offsetof(GraphOpTypeSpec, user_data) == 8);
static_assert(offsetof(GraphOpTypeSpec, callback) == 16);

static_assert(sizeof(CustomOpContext) == 40);
static_assert(offsetof(CustomOpContext, inputs) == 8);
static_assert(offsetof(CustomOpContext, data) == 16);
static_assert(offsetof(CustomOpContext, add_output) == 24);
// The last pointer starts at 32 and ends at 40, the full size, which holds only with 8-byte
// pointers.
static_assert(offsetof(CustomOpContext, set_error) == 32);
