// What the importer fuzzers do with a buffer: import it, then list, describe and copy what came
// out, so that every record an importer makes is read again by the code that serves callers.
#pragma once

#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "ombrix.h"

// With OBX_LOG_LEVEL=NONE, as the fuzzers run, the library writes nothing, so that a word from
// protobuf's parsers is a fault.
inline const bool kParsersWatched = [] {
  const char* level = std::getenv("OBX_LOG_LEVEL");
  if (level == nullptr || std::strcmp(level, "NONE") != 0) return false;
  google::protobuf::SetLogHandler(
      [](google::protobuf::LogLevel, const char*, int, const std::string& message) {
        std::fprintf(stderr, "protobuf spoke while logging was off: %s\n", message.c_str());
        std::abort();
      });
  return true;
}();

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

// A graph of a Placeholder and an Identity that reads it, for the imported graph to join: a join
// needs a connection, and this one copies every operation of the head.
inline GraphHandle MakeJoinTail() {
  GraphHandle tail = nullptr;
  if (obxCreateGraph(nullptr, &tail) != OBX_OK) return nullptr;
  OpDesc input{};
  input.op_type = OBX_OP_PLACEHOLDER;
  input.op_name = "join/input";
  input.as.placeholder.tensor_info = {OBX_DTYPE_FLOAT32, OBX_LAYOUT_C, {1}};
  OpDesc identity{};
  identity.op_type = OBX_OP_IDENTITY;
  identity.op_name = "join/identity";
  if (obxCreateOperation(tail, &input, &identity.as.unary.input) != OBX_OK ||
      obxCreateOperation(tail, &identity, &identity.as.unary.input) != OBX_OK) {
    obxReleaseGraph(tail);
    return nullptr;
  }
  return tail;
}

inline int FuzzGraphBuffer(GraphFormat format, const uint8_t* data, size_t size) {
  static const GraphHandle tail = MakeJoinTail();
  GraphHandle graph = nullptr;
  if (obxLoadGraphFromBuffer(nullptr, size, data, format, &graph) != OBX_OK) return 0;
  WalkGraph(graph);

  NameList outputs{};
  GraphHandle copy = nullptr;
  const char* const tail_inputs[1] = {"join/input"};
  if (obxGetGraphOutputNames(graph, &outputs) == OBX_OK && outputs.count > 0 &&
      obxConnectGraphs(graph, tail, 1, outputs.items, tail_inputs, &copy) == OBX_OK) {
    WalkGraph(copy);
    obxReleaseGraph(copy);
  }
  obxReleaseGraph(graph);
  return 0;
}
