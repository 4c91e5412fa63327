// Normalisation, matrix products and quantisation.
#include "import/onnx/converters/converters.h"

namespace OBX {

// ONNX gives the inputs as data, scale, offset, mean and variance, while the block puts mean and
// variance first, which is why the indexes run 0, 3, 4, 1, 2.
void ConvertBatchNormalization(OnnxImporter& importer, OpDesc& desc) {
  // Initializers have to be Consts in the graph before the inputs are resolved by name, so this
  // call comes first here and in the converters below.
  importer.MaterializeInitializers();
  const std::vector<OperationHandle> inputs = ToHandles(importer.ResolveInputs(5));
  desc.as.batch_norm = {.input = inputs[0],
                        .mean = inputs[3],
                        .variance = inputs[4],
                        .scale = inputs[1],
                        .offset = inputs[2],
                        .epsilon = RequireFloat(importer.GetNode(), "epsilon")};
  importer.CreateAndRecord(desc);
}

void ConvertLRN(OnnxImporter& importer, OpDesc& desc) {
  const onnx::NodeProto& node = importer.GetNode();
  importer.MaterializeInitializers();
  desc.as.lrn = {.input = importer.ResolveOnlyInput()->GetHandle(),
                 .size = RequireInt(node, "size"),
                 .alpha = RequireFloat(node, "alpha"),
                 .beta = RequireFloat(node, "beta"),
                 .bias = RequireFloat(node, "bias"),
                 .flag = 1};
  importer.CreateAndRecord(desc);
}

void ConvertGemm(OnnxImporter& importer, OpDesc& desc) {
  const onnx::NodeProto& node = importer.GetNode();
  importer.MaterializeInitializers();
  // Every count but 2 is taken to include an addend, so a node with 1 or 4 inputs also asks
  // ResolveInputs for 3.
  const bool has_addend = node.input_size() != 2;
  const std::vector<OperationHandle> inputs = ToHandles(importer.ResolveInputs(has_addend ? 3 : 2));
  desc.as.gemm = {.input_a = inputs[0],
                  .input_b = inputs[1],
                  .input_c = has_addend ? inputs[2] : nullptr,
                  .alpha = GetFloat(node, "alpha", 1),
                  .beta = GetFloat(node, "beta", 1),
                  .trans_a = GetInt(node, "transA", 0),
                  .trans_b = GetInt(node, "transB", 0)};
  importer.CreateAndRecord(desc);
}

// Writes the product as a Gemm block with a factor of 1, no transposition and no addend; with
// input_c null, beta has nothing to scale.
void ConvertMatMul(OnnxImporter& importer, OpDesc& desc) {
  importer.MaterializeInitializers();
  const std::vector<OperationHandle> inputs = ToHandles(importer.ResolveInputs(2));
  desc.as.gemm = {.input_a = inputs[0],
                  .input_b = inputs[1],
                  .input_c = nullptr,
                  .alpha = 1,
                  .beta = 1,
                  .trans_a = 0,
                  .trans_b = 0};
  importer.CreateAndRecord(desc);
}

void ConvertQuantizeLinear(OnnxImporter& importer, OpDesc& desc) {
  importer.MaterializeInitializers();
  // Resolved without an expected count, because both 2 and 3 are valid and the choice is made
  // below.
  std::vector<GraphNode*> inputs = importer.ResolveInputs();
  if (inputs.size() == 2) {
    constexpr std::byte kZero[1] = {};
    // ONNX lets the zero point be left out and then means a uint8 zero. Adding it as a scalar
    // Const gives the description three handles in either case.
    inputs.push_back(importer.AddConst(AuxiliaryName(desc, "zero_point"),
                                       {OBX_DTYPE_UINT8, OBX_LAYOUT_SCALAR, {}}, kZero));
  } else if (inputs.size() != 3) {
    throw Exception(OBX_ERROR_BAD_MODEL)
        << "Wrong number of inputs: " << inputs.size() << ", expected: 2 or 3";
  }
  desc.as.quantize_linear = {inputs[0]->GetHandle(), inputs[1]->GetHandle(),
                             inputs[2]->GetHandle()};
  importer.CreateAndRecord(desc);
}

}  // namespace OBX
