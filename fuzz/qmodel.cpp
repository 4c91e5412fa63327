/*
 * libFuzzer entry point that passes each input on as a qmodel buffer.
 */
#include "model_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzModelBuffer(OBX_GRAPH_FORMAT_QMODEL_BUFFER, data, size);
}
