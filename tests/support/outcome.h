// Comparing a call's status and message in one step: EXPECT_EQ(Call(obxInfer(model)), Ok()).
#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "api/frame.h"
#include "diagnostics/text_stream.h"
#include "ombrix.h"

namespace OBX::test {

struct Outcome {
  Status status = OBX_OK;
  std::string message;

  bool operator==(const Outcome&) const = default;

  friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << static_cast<int>(outcome.status) << " \"" << outcome.message << "\"";
  }
};

// The outcome of the export that has just returned `status`.
inline Outcome Call(Status status) { return {status, status == OBX_OK ? "" : obxGetLastError()}; }

// The outcome that an export around `body` would have.
template <typename Body>
Outcome Try(const Body& body) {
  return Call(CatchAll(body));
}

inline Outcome Ok() { return {}; }
inline Outcome BadModel(std::string text) { return {OBX_ERROR_BAD_MODEL, std::move(text)}; }
inline Outcome BadParam(std::string text) { return {OBX_ERROR_BAD_PARAMETER, std::move(text)}; }
inline Outcome Internal(std::string text) { return {OBX_ERROR_INTERNAL, std::move(text)}; }

inline Outcome Unsupported(std::string text) {
  return {OBX_ERROR_UNSUPPORTED_DATA, std::move(text)};
}

inline Outcome NotImplemented(std::string text) {
  return {OBX_ERROR_NOT_IMPLEMENTED, std::move(text)};
}

inline Outcome NullParam(const std::string& name) {
  return BadParam("Bad " + name + " parameter: 0000000000000000");
}

inline Outcome OperationNotFound(const std::string& name) {
  return Internal("Operation not found: " + name +
                  ". Ensure the graph is valid and topologically sorted");
}

// The values as the library prints them.
template <typename... Values>
std::string Text(const Values&... values) {
  TextStream out;
  (out << ... << values);
  return out.Text();
}

}  // namespace OBX::test
