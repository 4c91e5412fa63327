/*
 * Converts data type codes in both directions through the single table kTypes, so a row added
 * there serves both functions. Each lookup scans the rows and falls back to a value-initialized
 * result when none matches.
 */
#include "backend/vqu/data_types.h"

#include <algorithm>

namespace OBX::VQU {
namespace {

using RuntimeType = qel::DataType;

struct TypeRow {
  DataType data_type;
  RuntimeType runtime_type;
};

constexpr TypeRow kTypes[] = {
    {OBX_DTYPE_FLOAT32, {RuntimeType::kFloat, 32}},
    {OBX_DTYPE_FLOAT16, {RuntimeType::kFloat, 16}},
    {OBX_DTYPE_UINT8, {RuntimeType::kUnsigned, 8}},
    {OBX_DTYPE_INT8, {RuntimeType::kSigned, 8}},
    {OBX_DTYPE_UINT32, {RuntimeType::kUnsigned, 32}},
    {OBX_DTYPE_INT32, {RuntimeType::kSigned, 32}},
    {OBX_DTYPE_UINT16, {RuntimeType::kUnsigned, 16}},
    {OBX_DTYPE_INT16, {RuntimeType::kSigned, 16}},
};

}  // namespace

qel::DataType DataTypeToRuntimeDataType(DataType data_type) {
  const TypeRow* row = std::ranges::find(kTypes, data_type, &TypeRow::data_type);
  return row != std::end(kTypes) ? row->runtime_type : RuntimeType{};
}

DataType RuntimeDataTypeToDataType(qel::DataType type) {
  // Fixed-point kinds fold into the plain integers of the same width: signed fixed 8-bit becomes
  // OBX_DTYPE_INT8. The way back therefore gives kSigned, not kSignedFixed.
  if (type.kind == RuntimeType::kSignedFixed) type.kind = RuntimeType::kSigned;
  if (type.kind == RuntimeType::kUnsignedFixed) type.kind = RuntimeType::kUnsigned;
  const TypeRow* row = std::ranges::find(kTypes, type, &TypeRow::runtime_type);
  return row != std::end(kTypes) ? row->data_type : DataType{};
}

}  // namespace OBX::VQU
