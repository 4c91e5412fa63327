// These three have no frame: they report no status and never change the last error.
#include "diagnostics/last_error.h"
#include "diagnostics/logging.h"
#include "diagnostics/printers.h"
#include "diagnostics/tracing.h"
#include "ombrix.h"

using namespace OBX;

namespace {

// Wraps the integer so that overload resolution picks PrintBool over the printer for plain
// numbers.
struct Switch {
  int32_t value;

  friend TextStream& operator<<(TextStream& out, Switch on) { return PrintBool(out, on.value); }
};

}  // namespace

const char* obxGetLastError() {
  // Logging may throw, and so may fetching the text. The fallback is a literal, which needs no
  // memory.
  try {
    Log(LogLevel::kDebug, "obxGetLastError()");
    return GetLastErrorString().c_str();
  } catch (...) {
    return "(Unable to retrieve message)";
  }
}

void obxSetLoggingEnabled(void* /*reserved*/, int32_t enabled) {
  // Comes before the change, so the old setting still governs this line.
  TryLog(LogLevel::kDebug, "obxSetLoggingEnabled(enabled=", Switch{enabled}, ")");
  SetLoggingEnabled(enabled != 0);
}

void obxSetPerformanceTraceEnabled(void* /*reserved*/, int32_t enabled) {
  TryLog(LogLevel::kDebug, "obxSetPerformanceTraceEnabled(enabled=", Switch{enabled}, ")");
  obx::tracelogging::SetPerformanceTraceEnabled(enabled != 0);
}
