#include "diagnostics/logging.h"

#include <atomic>
#include <cstdlib>
#include <string_view>

#include "diagnostics/ascii.h"
#include "diagnostics/unicode.h"
#include "platform/error_stream.h"

namespace OBX {
namespace {

// Indexed by level.
constexpr std::string_view kLevelNames[] = {"DEBUG", "INFO", "WARN", "ERROR", "NONE"};

const LogLevel InitialLogLevel = ReadLogLevel();
std::atomic<LogLevel> CurrentLogLevel = InitialLogLevel;

}  // namespace

LogLevel ReadLogLevel() {
  const char* value = std::getenv("OBX_LOG_LEVEL");
  if (value == nullptr) return LogLevel::kInfo;
  for (size_t level = 0; level < std::size(kLevelNames); ++level) {
    if (EqualsIgnoringCase(value, kLevelNames[level])) return static_cast<LogLevel>(level);
  }
  return EqualsIgnoringCase(value, "WARNING") ? LogLevel::kWarn : LogLevel::kInfo;
}

void SetLoggingEnabled(bool enabled) {
  CurrentLogLevel.store(enabled ? InitialLogLevel : LogLevel::kNone, std::memory_order_relaxed);
}

bool IsLogged(LogLevel level) { return CurrentLogLevel.load(std::memory_order_relaxed) <= level; }

LogLine::LogLine(LogLevel level) { text_ << kLevelNames[static_cast<size_t>(level)] << ": "; }

LogLine::~LogLine() {
  try {
    text_ << "\n";
    platform::WriteErrorStream(Utf8ToUtf16(text_.Text()));
  } catch (...) {
    // Logging never fails the work that it reports.
  }
}

}  // namespace OBX
