// The library's data types as the runtime spells them, and back.
#pragma once

#include "ombrix.h"
#include "pelora/qel.h"

namespace OBX::VQU {

// Unspecified for a code that names no data type.
qel::DataType DataTypeToRuntimeDataType(DataType data_type);

// 0 for one that the library does not have.
DataType RuntimeDataTypeToDataType(qel::DataType type);

}  // namespace OBX::VQU
