#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "diagnostics/text_stream.h"
#include "ombrix.h"
#include "ops/abstract_op.h"

namespace OBX {

// A refusal prints a set in its order.
using DataTypeSet = std::initializer_list<DataType>;
using LayoutSet = std::initializer_list<Layout>;

// An operation's place in its graph.
struct GraphNode {
  const std::string& GetName() const { return op->GetName(); }
  OperationHandle GetHandle() const { return ToOperationHandle(op.get()); }

  // Those of port 0, which is what a consumer gets.
  DataType GetDataType() const { return op->GetOutputDataType(0); }
  Layout GetLayout() const { return op->GetOutputLayout(0); }

  // The checks of an input. Each returns the value that it tested.
  DataType CheckDataType(DataTypeSet supported) const;
  Layout CheckLayout(LayoutSet supported) const;
  DataType CheckSameDataType(const GraphNode* other) const;
  Layout CheckSameLayout(const GraphNode* other) const;

  std::vector<GraphNode*> inputs;  // In the order of the record; a node used twice stands twice.
  std::unique_ptr<AbstractOp> op;
  bool consumed = false;  // Whether it has ever been another node's input.
  bool renamed = false;   // Whether it is found under another key than its name.
};

// Its name, a colon and its type.
TextStream& operator<<(TextStream& out, const AbstractOp& op);

inline TextStream& operator<<(TextStream& out, const GraphNode& node) { return out << *node.op; }

}  // namespace OBX
