// Reading a node's attributes. A value is taken from the field that its reader expects, whatever
// type the attribute declares.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "import/onnx/schema.h"

namespace OBX {

// Refuses the types that hold graphs, sparse tensors or several tensors, and unknown ones.
void CheckAttributeType(const onnx::AttributeProto& attribute);

// The first attribute of the name. Without one, the first gives null and the second fails.
const onnx::AttributeProto* FindAttribute(const onnx::NodeProto& node, std::string_view name);
const onnx::AttributeProto& RequireAttribute(const onnx::NodeProto& node, std::string_view name);

int32_t RequireInt(const onnx::NodeProto& node, std::string_view name);
float RequireFloat(const onnx::NodeProto& node, std::string_view name);

int32_t GetInt(const onnx::NodeProto& node, std::string_view name, int32_t absent);
float GetFloat(const onnx::NodeProto& node, std::string_view name, float absent);
std::string_view GetString(const onnx::NodeProto& node, std::string_view name,
                           std::string_view absent = "");

// An attribute's integers. The first two refuse a value that does not fit.
std::vector<int32_t> ToInt32Vector(const onnx::AttributeProto& attribute);
std::vector<uint32_t> ToUint32Vector(const onnx::AttributeProto& attribute);
std::vector<int32_t> ToInt32VectorClamped(const onnx::AttributeProto& attribute);

// An attribute's floats. Both refuse a NaN, and the second all that is not a whole 32-bit number.
std::vector<float> ToFloatVector(const onnx::AttributeProto& attribute);
std::vector<int32_t> FloatsToInt32Vector(const onnx::AttributeProto& attribute);

}  // namespace OBX
