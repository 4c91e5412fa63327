// Looking into graphs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "ombrix.h"

namespace OBX::test {

struct GraphReleaser {
  void operator()(GraphHandle graph) const { obxReleaseGraph(graph); }
};

using GraphPtr = std::unique_ptr<ObxGraph, GraphReleaser>;
using Names = std::vector<std::string>;

// The listings, through the C interface.
Names InputNames(GraphHandle graph);
Names OutputNames(GraphHandle graph);
std::vector<OperationHandle> Operations(GraphHandle graph);

// One line for an operation, made from its record: "sum = Add(x, y) -> float32 NCHW". An optional
// input that is not given reads "-", and a port other than 0 "x#1". It also checks that the node's
// edges agree with the record.
std::string Summary(const GraphNode& node);
std::string Summary(GraphHandle graph, const std::string& name);
std::vector<std::string> Summaries(GraphHandle graph);

template <typename X>
const X& ParamsOf(GraphHandle graph, const std::string& name) {
  return CheckGraphHandle(graph)->GetOperation(name)->op->GetParamsAs<X>();
}

}  // namespace OBX::test
