/*
 * Holds the two levels of a loaded graph: a root that owns its children by value, and children
 * that carry only a name and attributes. The children are filled in before they move into the
 * root, whose list then keeps its size, so the pointers from children() stay valid for as long as
 * the root lives.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pelora/qel.h"
#include "program.h"

namespace pelora {

class ChildSubgraph final : public qel::Subgraph {
 public:
  explicit ChildSubgraph(std::string name) : name_(std::move(name)) {}

  const std::string& name() const override { return name_; }
  std::vector<qel::Subgraph*> children() override { return {}; }

 private:
  std::string name_;
};

class RootSubgraph final : public qel::Subgraph {
 public:
  // `program` has passed Validate.
  RootSubgraph(std::string name, std::vector<ChildSubgraph> children, Program program)
      : name_(std::move(name)),
        children_(std::move(children)),
        program_(std::make_shared<const Program>(std::move(program))) {}

  const std::string& name() const override { return name_; }

  // The order is the one that Layer::child indexes.
  std::vector<qel::Subgraph*> children() override {
    std::vector<qel::Subgraph*> pointers;
    pointers.reserve(children_.size());
    for (ChildSubgraph& child : children_) pointers.push_back(&child);
    return pointers;
  }

  // Shared, so that a runner may outlive its graph.
  const std::shared_ptr<const Program>& program() const { return program_; }

 private:
  std::string name_;
  std::vector<ChildSubgraph> children_;
  // Const, because several runners may read it at once.
  std::shared_ptr<const Program> program_;
};

}  // namespace pelora
