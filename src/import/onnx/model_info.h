#pragma once

#include "import/onnx/schema.h"

namespace OBX {

// Logs the model's metadata at INFO.
void LogModelInfo(const onnx::ModelProto& model);

}  // namespace OBX
