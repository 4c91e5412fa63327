// Loading graphs through the C interface.
#pragma once

#include <string_view>

#include "ombrix.h"
#include "support/graphs.h"
#include "support/outcome.h"

namespace OBX::test {

struct Loaded {
  Outcome outcome;
  GraphPtr graph;  // Null after a failure.
};

inline Loaded LoadBuffer(std::string_view bytes, GraphFormat format) {
  GraphHandle graph = nullptr;
  return {Call(obxLoadGraphFromBuffer(nullptr, bytes.size(), bytes.data(), format, &graph)),
          GraphPtr(graph)};
}

inline Loaded LoadFile(const PathChar* path) {
  GraphHandle graph = nullptr;
  return {Call(obxLoadGraphFromFile(nullptr, path, &graph)), GraphPtr(graph)};
}

}  // namespace OBX::test
