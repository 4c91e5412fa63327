// The line that an export logs before it looks at its arguments.
#pragma once

#include "diagnostics/logging.h"
#include "diagnostics/printers.h"
#include "ombrix.h"
#include "ops/op_names.h"

namespace OBX {

template <typename T>
struct Arg {
  const char* name;
  T value;
};

template <typename T>
Arg(const char*, T) -> Arg<T>;

// Prints what the pointer points to, or "NULL".
template <typename T>
struct Pointee {
  const T* pointer;
};

template <typename T>
Pointee(const T*) -> Pointee<T>;

template <typename T>
TextStream& operator<<(TextStream& out, Pointee<T> value) {
  return value.pointer != nullptr ? out << *value.pointer : out << "NULL";
}

inline TextStream& operator<<(TextStream& out, const ContextParams& params) {
  return out << "(device_idx: " << params.device_idx << ")";
}

inline TextStream& operator<<(TextStream& out, const OpDesc& desc) {
  return out << "(op_type: " << desc.op_type << ", op_name: " << desc.op_name << ")";
}

template <typename... Values>
void LogCall(LogLevel level, const char* function, const Arg<Values>&... args) {
  if (!IsLogged(level)) return;
  LogLine line(level);
  line << function << "(";
  const char* separator = "";
  ((line << separator << args.name << "=" << args.value, separator = ", "), ...);
  line << ")";
}

template <typename... Values>
void LogCall(const char* function, const Arg<Values>&... args) {
  LogCall(LogLevel::kDebug, function, args...);
}

// A release must go ahead even if there is no memory for its line.
template <typename Handle>
void LogRelease(const char* function, const Arg<Handle>& handle) noexcept {
  TryLog(LogLevel::kDebug, function, "(", handle.name, "=", handle.value, ")");
}

}  // namespace OBX
