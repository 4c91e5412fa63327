#pragma once

#include "import/onnx/onnx_importer.h"

namespace OBX {

// Adds a Placeholder for each of the graph's inputs that is not an initializer.
void PrepareGraphInputs(OnnxImporter& importer, const onnx::GraphProto& graph);

}  // namespace OBX
