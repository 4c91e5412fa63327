// The nodes that work value by value, and the others that have one input and nothing more.
#include "import/tf/const_data.h"
#include "import/tf/converters/converters.h"

namespace OBX::tf {

void ConvertUnary(TfImporter& importer, OpType type) {
  importer.AddOperation(type, {.unary = {importer.ResolveHandles(1)[0]}});
}

// The order of the inputs is kept, which matters to ops that do not commute, such as Sub, RealDiv,
// Pow and Less.
void ConvertBinary(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(2);
  importer.AddOperation(type, {.binary = {inputs[0], inputs[1]}});
}

void ConvertAlphaActivation(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(1);
  // An absent alpha is a failure and not a default, since GetAttribute throws. The input count is
  // checked before that.
  importer.AddOperation(type, {.activation = {inputs[0], importer.GetAttribute("alpha").f()}});
}

void ConvertSelu(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(1);
  // With both attributes absent, the failure names alpha, because it is read first.
  const float alpha = importer.GetAttribute("alpha").f();
  const float gamma = importer.GetAttribute("gamma").f();
  importer.AddOperation(type, {.selu = {inputs[0], alpha, gamma}});
}

// min(relu(x), 6). The Relu has the node's name, so its consumers are sent on to the Min.
void ConvertRelu6(TfImporter& importer, OpType type) {
  constexpr float kLimit[] = {6};
  const std::string& name = importer.GetNode().name();
  const GraphNode* relu = importer.AddOperation(type, {.unary = {importer.ResolveHandles(1)[0]}});
  // The limit is packed in the data type that the Relu came out with, so that both inputs of the
  // Min agree in a half precision model too.
  const DataType data_type = relu->GetDataType();
  const GraphNode* limit =
      importer.AddConst(name + "/Relu6_const", {data_type, OBX_LAYOUT_SCALAR, {1}},
                        PackTensorData(kLimit, data_type));

  const std::string min_name = name + "/Min";
  OpDesc min = MakeOpDesc(OBX_OP_MIN, min_name);
  // An input of 7.5 leaves the Relu as 7.5 and the Min as 6, and -2 gives 0 in both.
  min.as.binary = {relu->GetHandle(), limit->GetHandle()};
  importer.ForwardNode(relu, importer.CreateAndRecord(min));
}

void ConvertBiasAdd(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(2);
  importer.AddOperation(type, {.bias_add = {inputs[0], inputs[1]}});
}

void ConvertFusedBatchNorm(TfImporter& importer, OpType type) {
  const auto inputs = importer.ResolveHandles(5);
  // The indices follow TensorFlow's input order, which is data, scale, offset, mean, variance,
  // while the fields have mean and variance first.
  const BatchNormOpDesc norm = {.input = inputs[0],
                                .mean = inputs[3],
                                .variance = inputs[4],
                                .scale = inputs[1],
                                .offset = inputs[2],
                                .epsilon = importer.GetAttribute("epsilon").f()};
  importer.AddOperation(type, {.batch_norm = norm});
}

}  // namespace OBX::tf
