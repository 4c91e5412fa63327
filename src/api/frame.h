// The frame in which the exports run: no exception gets past it.
#pragma once

#include "diagnostics/logging.h"
#include "diagnostics/printers.h"
#include "ombrix.h"

namespace OBX {

// Call it in a handler: records what was caught as the last error, and returns its status.
Status RecordCurrentException() noexcept;

template <typename Body>
Status CatchAll(const Body& body) noexcept {
  try {
    body();
    return OBX_OK;
  } catch (...) {
    return RecordCurrentException();
  }
}

template <typename Body>
Status ApiCall(const Body& body) noexcept {
  const Status status = CatchAll(body);
  TryLog(LogLevel::kDebug, "    returns ", status);
  return status;
}

template <typename Body>
void ApiCallVoid(const Body& body) noexcept {
  CatchAll(body);
}

}  // namespace OBX
