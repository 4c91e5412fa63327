// Loading as a host does, which sees nothing of the library but its header.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ombrix.h"

namespace OBX::test {

// The output names of the graph that the bytes give, or none if they give no graph.
inline std::vector<std::string> LoadOutputNames(std::string_view bytes, GraphFormat format) {
  GraphHandle graph = nullptr;
  if (obxLoadGraphFromBuffer(nullptr, bytes.size(), bytes.data(), format, &graph) != OBX_OK) {
    ADD_FAILURE() << obxGetLastError();
    return {};
  }
  NameList outputs{};
  EXPECT_EQ(obxGetGraphOutputNames(graph, &outputs), OBX_OK);
  std::vector<std::string> names(outputs.items, outputs.items + outputs.count);
  obxReleaseGraph(graph);
  return names;
}

}  // namespace OBX::test
