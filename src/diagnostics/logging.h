#pragma once

#include <cstdint>

#include "diagnostics/text_stream.h"

namespace OBX {

// kNone is a threshold only: no line has it.
enum class LogLevel : int32_t { kDebug, kInfo, kWarn, kError, kNone };

// What OBX_LOG_LEVEL says now. The library asks once, as it loads.
LogLevel ReadLogLevel();

// Sets the threshold to the level that was read at load, or to kNone.
void SetLoggingEnabled(bool enabled);

bool IsLogged(LogLevel level);

// A line that is written when it is destroyed; build one only if IsLogged(level). A line that is
// not valid UTF-8 is dropped. When an insertion throws, what the line holds by then is written, so
// that a call whose arguments cannot be shown still leaves its start behind.
class LogLine {
 public:
  explicit LogLine(LogLevel level);
  LogLine(const LogLine&) = delete;
  LogLine& operator=(const LogLine&) = delete;
  ~LogLine();

  template <typename T>
  LogLine& operator<<(const T& value) {
    text_ << value;
    return *this;
  }

 private:
  TextStream text_;
};

template <typename... Values>
void Log(LogLevel level, const Values&... values) {
  if (IsLogged(level)) (LogLine(level) << ... << values);
}

// For where a failure could no longer be reported: it only loses the line.
template <typename... Values>
void TryLog(LogLevel level, const Values&... values) noexcept {
  try {
    Log(level, values...);
  } catch (...) {
  }
}

}  // namespace OBX
