#pragma once

#include <exception>
#include <utility>

#include "diagnostics/text_stream.h"
#include "ombrix.h"

namespace OBX {

// Every failure of the library: throw Exception(OBX_ERROR_BAD_MODEL) << "Bad " << value;
class Exception : public std::exception {
 public:
  explicit Exception(Status status) : status_(status) {}

  // A copy would be a second message that a later insertion does not reach.
  Exception(Exception&&) noexcept = default;
  Exception(const Exception&) = delete;
  Exception& operator=(const Exception&) = delete;
  Exception& operator=(Exception&&) = delete;
  ~Exception() override = default;

  Status GetStatus() const { return status_; }
  const char* what() const noexcept override { return message_.Text().c_str(); }

  template <typename T>
  Exception operator<<(const T& value) && {
    message_ << value;
    return std::move(*this);
  }

 private:
  TextStream message_;
  Status status_;
};

}  // namespace OBX
