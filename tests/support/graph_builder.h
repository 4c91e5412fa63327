#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ombrix.h"
#include "support/graphs.h"
#include "support/outcome.h"

namespace OBX::test {

using OpBlock = decltype(OpDesc::as);

// Builds a graph through the C interface.
class GraphBuilder {
 public:
  GraphBuilder() {
    GraphHandle graph = nullptr;
    EXPECT_EQ(obxCreateGraph(nullptr, &graph), OBX_OK);
    graph_.reset(graph);
  }

  GraphHandle Get() const { return graph_.get(); }

  // Expects success.
  OperationHandle Add(OpType type, const std::string& name, const OpBlock& block) {
    const OpDesc desc = {type, name.c_str(), block};
    OperationHandle op = nullptr;
    EXPECT_EQ(Call(obxCreateOperation(Get(), &desc, &op)), Ok()) << name;
    return op;
  }

  OperationHandle Input(const std::string& name, Layout layout = OBX_LAYOUT_NCHW,
                        DataType data_type = OBX_DTYPE_FLOAT32) {
    return Add(OBX_OP_PLACEHOLDER, name, {.placeholder = {{data_type, layout, {1, 3, 0, 0, 7}}}});
  }

  // A Const without data, which unlike a Placeholder can have any data type.
  OperationHandle Const(const std::string& name, Layout layout, DataType data_type) {
    return Add(OBX_OP_CONST, name, {.constant = {{data_type, layout, {2, 2, 2, 2}}, nullptr}});
  }

  // Expects a refusal that changes neither the handle nor a listing, and returns it.
  Outcome Refusal(OpType type, const OpBlock& block, const char* name = "new") {
    const auto listings = [this] {
      return std::tuple(Operations(Get()), InputNames(Get()), OutputNames(Get()));
    };
    const auto before = listings();
    const OpDesc desc = {type, name, block};
    OperationHandle op = nullptr;
    Outcome outcome = Call(obxCreateOperation(Get(), &desc, &op));
    EXPECT_EQ(op, nullptr);
    EXPECT_EQ(listings(), before);
    return outcome;
  }

 private:
  GraphPtr graph_;
};

// A custom operation type that is registered for a scope.
class ScopedOpType {
 public:
  ScopedOpType(const char* name, GraphOpTypeCallback callback) {
    const GraphOpTypeSpec spec = {name, nullptr, callback};
    EXPECT_EQ(Call(obxRegisterGraphOpType(nullptr, &spec, &type_)), Ok());
  }
  ScopedOpType(const ScopedOpType&) = delete;
  ScopedOpType& operator=(const ScopedOpType&) = delete;
  ~ScopedOpType() { EXPECT_EQ(Call(obxUnregisterGraphOpType(nullptr, type_)), Ok()); }

  OpType Get() const { return type_; }

 private:
  OpType type_{};
};

}  // namespace OBX::test
