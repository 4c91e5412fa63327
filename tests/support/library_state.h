#pragma once

#include <functional>
#include <optional>
#include <string>

namespace OBX::test {

// What `body` writes to the error stream with logging on. The tests run with OBX_LOG_LEVEL=DEBUG,
// and with logging off outside this function.
std::string CaptureLog(const std::function<void()>& body);

// What `body` writes to the error stream with logging as it is.
std::string CaptureErrorStream(const std::function<void()>& body);

// Sets an environment variable for a scope; a null value unsets it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value);
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable();

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

}  // namespace OBX::test
