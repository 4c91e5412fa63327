#include "graph/create_operation.h"

#include <unordered_map>

#include "diagnostics/checks.h"
#include "graph/creators/creator.h"
#include "ops/op_names.h"
#include "ops/op_type_registry.h"

namespace OBX {
namespace {

const std::unordered_map<OpType, OpCreator> OpCreatorTable = [] {
  std::unordered_map<OpType, OpCreator> table;
  for (const CreatorRows family :
       {AxesCreators(), BinaryCreators(), LayerCreators(), MovementCreators(), ReduceCreators(),
        ResizeCreators(), SourceCreators(), UnaryCreators(), WindowCreators()}) {
    for (const CreatorRow& row : family) table.emplace(row.type, row.create);
  }
  return table;
}();

OpCreator GetCreator(OpType type) {
  if (const auto row = OpCreatorTable.find(type); row != OpCreatorTable.end()) return row->second;
  if (IsGraphOpType(type)) return CreateCustomOperation;
  throw Exception(OBX_ERROR_BAD_PARAMETER) << "Unsupported operation type: " << type;
}

}  // namespace

GraphNode* CreateOperation(Graph* graph, const OpDesc* desc) {
  const OpCreator create = GetCreator(desc->op_type);
  CheckNotNull(desc->op_name, "op_name", OBX_ERROR_BAD_PARAMETER);
  return create(graph, desc);
}

}  // namespace OBX
