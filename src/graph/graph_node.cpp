#include "graph/graph_node.h"

#include <algorithm>

#include "diagnostics/exception.h"
#include "diagnostics/printers.h"
#include "ops/op_names.h"

namespace OBX {
namespace {

template <typename T>
T CheckMember(const GraphNode& node, const char* what, T value,
              std::initializer_list<T> supported) {
  if (std::ranges::find(supported, value) == supported.end()) {
    throw Exception(OBX_ERROR_BAD_PARAMETER) << "Bad " << node.GetName() << " " << what << ": "
                                             << value << ", supported: " << Join(supported, " or ");
  }
  return value;
}

template <typename T>
T CheckSame(const GraphNode& a, const GraphNode& b, const char* what, T (GraphNode::*get)() const) {
  const T value_a = (a.*get)();
  const T value_b = (b.*get)();
  if (value_a != value_b) {
    throw Exception(OBX_ERROR_BAD_PARAMETER)
        << what << " mismatch for " << a.GetName() << " and " << b.GetName() << ": " << value_a
        << " and " << value_b;
  }
  return value_a;
}

}  // namespace

DataType GraphNode::CheckDataType(DataTypeSet supported) const {
  return CheckMember(*this, "data type", GetDataType(), supported);
}

Layout GraphNode::CheckLayout(LayoutSet supported) const {
  return CheckMember(*this, "layout", GetLayout(), supported);
}

DataType GraphNode::CheckSameDataType(const GraphNode* other) const {
  return CheckSame(*this, *other, "Data type", &GraphNode::GetDataType);
}

Layout GraphNode::CheckSameLayout(const GraphNode* other) const {
  return CheckSame(*this, *other, "Layout", &GraphNode::GetLayout);
}

TextStream& operator<<(TextStream& out, const AbstractOp& op) {
  return out << op.GetName() << ":" << op.GetType();
}

}  // namespace OBX
