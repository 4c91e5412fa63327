// GraphDefs as protobuf text, put together from pieces.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "diagnostics/printers.h"
#include "import/tensor_bytes.h"
#include "ops/params.h"
#include "support/loading.h"

namespace OBX::test::tf {

using Dims = std::vector<int64_t>;
using Int32s = std::vector<int32_t>;
using Uint32s = std::vector<uint32_t>;

// The value is the inside of the message, such as "f: 0.25". Nothing is escaped, so a quote in the
// key would end the string early.
inline std::string Attr(const std::string& key, const std::string& value) {
  return Text("attr { key: '", key, "' value { ", value, " } } ");
}

inline std::string Int(const std::string& key, int64_t value) {
  return Attr(key, Text("i: ", value));
}

inline std::string Ints(const std::string& key, const std::vector<int64_t>& values) {
  return Attr(key, Text("list { i: [", Join(values), "] }"));
}

inline std::string String(const std::string& key, const std::string& value) {
  return Attr(key, "s: '" + value + "'");
}

// ExpectRefusals searches for the name directly followed by the op, so the order and spacing of
// these two fields must stay as they are.
inline std::string Node(const std::string& name, const std::string& op, const Names& inputs,
                        const std::string& attributes = "") {
  std::string text = Text("node { name: '", name, "' op: '", op, "' ");
  for (const std::string& input : inputs) text += "input: '" + input + "' ";
  return text + attributes + "}\n";
}

// Gives only the braces and what is in them, so the caller writes the field's name in front. No
// dims give "{ } ", the shape of a scalar.
inline std::string Shape(const Dims& dims) {
  std::string text = "{ ";
  for (const int64_t dim : dims) text += Text("dim { size: ", dim, " } ");
  return text + "} ";
}

// The default is one image of 8 by 8 with 3 channels, channels last.
inline std::string Input(const std::string& name, const Dims& dims = {1, 8, 8, 3},
                         const std::string& type = "DT_FLOAT") {
  return Node(name, "Placeholder", {},
              Attr("dtype", "type: " + type) + Attr("shape", "shape " + Shape(dims)));
}

// The type is written twice, as the node's attribute and inside the tensor, and both come from the
// same argument so that they agree. Without data the tensor has a shape but no values.
inline std::string Const(const std::string& name, const Dims& dims, const std::string& data = "",
                         const std::string& type = "DT_FLOAT") {
  const std::string tensor =
      Text("tensor { dtype: ", type, " tensor_shape ", Shape(dims), data, "}");
  return Node(name, "Const", {}, Attr("dtype", "type: " + type) + Attr("value", tensor));
}

// The single dimension is the number of values, so shape and data can't disagree.
inline std::string IntList(const std::string& name, const Int32s& values) {
  return Const(name, {static_cast<int64_t>(values.size())}, Text("int_val: [", Join(values), "]"),
               "DT_INT32");
}

// The last two masks are always 0, but they are written out so that the node has all five
// attributes.
inline std::string Masks(int64_t begin = 0, int64_t end = 0, int64_t ellipsis = 0) {
  return Int("begin_mask", begin) + Int("end_mask", end) + Int("ellipsis_mask", ellipsis) +
         Int("new_axis_mask", 0) + Int("shrink_axis_mask", 0);
}

// Reports a refusal in the outcome instead of throwing, which is what ExpectRefusals needs.
inline Loaded LoadText(const std::string& text) {
  return LoadBuffer(text, OBX_GRAPH_FORMAT_TF_TEXT);
}

// A refusal ends the test.
inline GraphPtr Import(const std::string& text) {
  Loaded loaded = LoadText(text);
  // A function that returns a value can't use the ASSERT macros, so it throws, with the importer's
  // message as the reason.
  if (loaded.graph == nullptr) throw std::runtime_error(loaded.outcome.message);
  // A member of a local isn't moved by a plain return, hence the explicit move.
  return std::move(loaded.graph);
}

// The record of the operation "n".
template <typename X>
X ImportN(const std::string& text) {
  // The graph lives only until the end of this statement, so the record has to be returned by
  // value.
  return ParamsOf<X>(Import(text).get(), "n");
}

// T isn't compared here with the type of the Const. The caller has to choose one that fits the
// stored bytes, such as uint16_t for half floats.
template <typename T>
std::vector<T> ValuesOf(const GraphPtr& graph, const std::string& name) {
  return UnpackTensorData<T>(
      std::as_bytes(std::span(ParamsOf<ConstParams>(graph.get(), name).data)));
}

// The cause is given without the front "Error parsing n:<op>: ", which ExpectRefusals adds.
struct Refusal {
  std::string text;
  Outcome cause;
};

// Each text, after the common one, must fail at its node "n".
inline void ExpectRefusals(const std::string& common, std::initializer_list<Refusal> refusals) {
  for (const Refusal& refusal : refusals) {
    // The quote after the n keeps other names that begin with it from matching. The op is what
    // stands between the marker and the next quote, such as Elu in "name: 'n' op: 'Elu'". Every
    // text must therefore contain a node "n" written by Node.
    const std::string marker = "name: 'n' op: '";
    const size_t start = refusal.text.find(marker) + marker.size();
    const std::string op = refusal.text.substr(start, refusal.text.find('\'', start) - start);
    EXPECT_EQ(
        LoadText(common + refusal.text).outcome,
        (Outcome{refusal.cause.status, "Error parsing n:" + op + ": " + refusal.cause.message}))
        << refusal.text;
  }
}

inline Outcome Missing(const std::string& key) { return Internal("Attribute not found: " + key); }

// It names a Placeholder because the tests pass an Input where a constant is required.
inline Outcome NotConst() {
  return Internal("Requested params for Const, having params for Placeholder");
}

// Its low 32 bits would pass for 1.
inline constexpr int64_t kWide = 4294967297;

// The number must be that of kWide, which the importer repeats in its message.
inline Outcome TooWide() { return Internal("Could not apply narrow cast for 4294967297"); }

}  // namespace OBX::test::tf
