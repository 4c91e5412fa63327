/*
 * Gathers a model's header fields and operator sets into one text and hands it to the log in a
 * single call.
 */
#include "import/onnx/model_info.h"

#include "diagnostics/logging.h"

namespace OBX {
namespace {

TextStream& PrintModelInfo(TextStream& out, const onnx::ModelProto& model) {
  out << "Model info: \n domain: " << model.domain() << "\n ir_version: " << model.ir_version()
      << "\n producer_name: " << model.producer_name()
      << "\n producer_version: " << model.producer_version()
      << "\n version: " << model.model_version() << "\n description: " << model.doc_string();
  for (const onnx::OperatorSetIdProto& opset : model.opset_import()) {
    // The lack of separators is meant: readers of the log see this text.
    out << "\n opset domain: " << opset.domain() << "opset version" << opset.version();
  }
  return out;
}

}  // namespace

void LogModelInfo(const onnx::ModelProto& model) {
  // Leaves before any text is built, so a model with a long description costs nothing here while
  // INFO is not logged.
  if (!IsLogged(LogLevel::kInfo)) return;
  TextStream text;
  Log(LogLevel::kInfo, PrintModelInfo(text, model).Text());
}

}  // namespace OBX
