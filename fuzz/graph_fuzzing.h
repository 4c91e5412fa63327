// What the importer fuzzers do with a buffer: import it, then list, describe and copy what came
// out, so that every record an importer makes is read again by the code that serves callers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "ombrix.h"

// A type of operation that the importers know only as registered, for nodes named "FuzzedOp": it
// has one output like its first input.
inline void DeclareLikeFirstInput(const CustomOpContext* context) {
  if (context->num_inputs == 0) return context->set_error(OBX_ERROR_BAD_PARAMETER, "no inputs");
  context->add_output(context->inputs[0].data_type, context->inputs[0].layout);
}

inline const bool kFuzzedTypeRegistered = [] {
  const GraphOpTypeSpec spec{"FuzzedOp", nullptr, DeclareLikeFirstInput};
  OpType type{};
  return obxRegisterGraphOpType(nullptr, &spec, &type) == OBX_OK;
}();

inline void WalkGraph(GraphHandle graph) {
  NameList names{};
  for (auto list : {obxGetGraphInputNames, obxGetGraphOutputNames}) {
    if (list(graph, &names) != OBX_OK) continue;
    for (uint64_t i = 0; i < names.count; ++i) (void)std::strlen(names.items[i]);
  }
  OperationList ops{};
  if (obxGetGraphOperations(graph, &ops) != OBX_OK) return;
  for (uint64_t i = 0; i < ops.count; ++i) {
    OpDesc desc{};
    if (obxGetOperationDesc(ops.items[i], &desc) == OBX_OK) (void)std::strlen(desc.op_name);
  }
}

inline int FuzzGraphBuffer(GraphFormat format, const uint8_t* data, size_t size) {
  GraphHandle graph = nullptr;
  if (obxLoadGraphFromBuffer(nullptr, size, data, format, &graph) != OBX_OK) return 0;
  WalkGraph(graph);

  // A join with an empty graph copies every operation.
  GraphHandle empty = nullptr, copy = nullptr;
  const char* const no_names[1] = {nullptr};
  if (obxCreateGraph(nullptr, &empty) == OBX_OK &&
      obxConnectGraphs(graph, empty, 0, no_names, no_names, &copy) == OBX_OK) {
    WalkGraph(copy);
    obxReleaseGraph(copy);
  }
  obxReleaseGraph(empty);
  obxReleaseGraph(graph);
  return 0;
}
