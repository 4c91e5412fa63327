/*
 * Hands the fuzzer's input to FuzzGraphBuffer as a TensorFlow text graph.
 */
#include "graph_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzGraphBuffer(OBX_GRAPH_FORMAT_TF_TEXT, data, size);
}
