#include "diagnostics/last_error.h"

#include "diagnostics/logging.h"
#include "platform/per_thread.h"

namespace OBX {
namespace {

platform::PerThread<std::string> LastError;

void RecordError(const char* message) noexcept {
  try {
    std::string& text = LastError.Get();
    text.clear();  // If memory runs out, no text is better than that of an earlier failure.
    text = message;
  } catch (...) {
    // The caller still gets the status.
  }
  TryLog(LogLevel::kError, message);
}

}  // namespace

void SetLastErrorFromException(const std::exception& error) noexcept {
  // An exception class of the host's, thrown by its callback, may answer with null.
  const char* message = error.what();
  RecordError(message != nullptr ? message : "Unknown error");
}

void HandleUnknownException() noexcept { RecordError("Unknown error"); }

const std::string& GetLastErrorString() { return LastError.Get(); }

}  // namespace OBX
