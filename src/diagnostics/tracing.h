#pragma once

#include "diagnostics/text_stream.h"

namespace obx::tracelogging {

// What OBX_TL_ENABLE says now. The library asks once, as it loads.
bool ReadTraceEnable();

// The second switch; events are written while either is on and a controller listens.
void SetPerformanceTraceEnabled(bool enabled);

// Writes one event, its name and its text, when it is destroyed. Tracing never throws, so that
// destructors can be traced too: when memory runs out, the event is lost.
class Trace {
 public:
  // The name is not copied.
  explicit Trace(const char* name) noexcept : name_(name) {}
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
  ~Trace();

  template <typename T>
  Trace& operator<<(const T& value) noexcept {
    Append(text_, value);
    return *this;
  }

 private:
  friend class TraceBlock;

  template <typename T>
  void Append(OBX::TextStream& out, const T& value) noexcept {
    try {
      out << value;
    } catch (...) {
      lost_ = true;
    }
  }

  const char* name_;
  OBX::TextStream name_suffix_;
  OBX::TextStream text_;
  bool lost_ = false;
};

// The begin event of a step. It makes `end`, which must outlive it, the matching end event, and
// hands its text on to it.
class TraceBlock : public Trace {
 public:
  TraceBlock(const char* name, Trace& end) noexcept;
  ~TraceBlock();

 private:
  Trace* end_;
};

// A step that lasts for a scope: its begin event is written at once, and its end event on leaving.
class TracedStep {
 public:
  template <typename... Values>
  explicit TracedStep(const char* name, const Values&... values) noexcept : end_(name) {
    TraceBlock begin(name, end_);
    ((begin << values), ...);
  }

 private:
  Trace end_;
};

// A single point in time.
inline void TraceEvent(const char* name) noexcept { const Trace event(name); }

}  // namespace obx::tracelogging
