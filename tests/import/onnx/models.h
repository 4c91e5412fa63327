// Writing small ONNX models as text, and importing them.
#pragma once

#include <string>
#include <vector>

#include "import/tensor_bytes.h"
#include "ops/params.h"
#include "support/loading.h"

namespace OBX::test {

// The numbers of the ONNX element types.
enum ElementType : int {
  kFloat = 1,
  kUint8 = 2,
  kInt8 = 3,
  kUint16 = 4,
  kInt16 = 5,
  kInt32 = 6,
  kInt64 = 7,
  kHalf = 10,
  kDouble = 11,
  kUint32 = 12,
};

// Attributes. Values are text, so that they can be anything; a list is "1, 2".
std::string Int(const std::string& name, const std::string& value);
std::string Ints(const std::string& name, const std::string& values);
std::string Float(const std::string& name, const std::string& value);
std::string Floats(const std::string& name, const std::string& values);
std::string String(const std::string& name, const std::string& value);

// The parts of a graph.
std::string Input(const std::string& name, const std::vector<int64_t>& dims, int type = kFloat);
std::string Initializer(const std::string& name, int type, const std::string& fields);
std::string FloatList(const std::string& name, const std::vector<float>& values);
std::string Int64List(const std::string& name, const std::vector<int64_t>& values);
std::string Node(const std::string& op_type, const Names& inputs,
                 const std::string& attributes = "", const std::string& output = "y");

// The input "x", a float32 image, and the initializer "w", weights for a convolution.
std::string Image();
std::string Weights();

std::string Model(const std::string& graph, int opset = 13);

// Loads the model as text and as binary, from a buffer and from a file. All four must agree.
Loaded ImportModel(const std::string& text);

// The graph's parts must import.
GraphPtr Import(const std::string& graph, int opset = 13);

// The outcome of importing the graph's parts, without the front that names the node "y".
Outcome NodeOutcome(const std::string& graph, int opset = 13);

struct Refusal {
  std::string graph;
  Outcome outcome;
};

// Each graph is given the image as well.
void ExpectRefusals(const std::vector<Refusal>& refusals);

inline Outcome NoAttribute(const std::string& name) {
  return BadParam("Attribute not found: " + name);
}

inline Outcome DoesNotFit(const std::string& value) {
  return Internal("Could not apply narrow cast for " + value);
}

template <typename T>
std::vector<T> ValuesOf(const GraphPtr& graph, const std::string& name) {
  return UnpackTensorData<T>(
      std::as_bytes(std::span(ParamsOf<ConstParams>(graph.get(), name).data)));
}

}  // namespace OBX::test
