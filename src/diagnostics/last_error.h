#pragma once

#include <exception>
#include <string>

namespace OBX {

// Each replaces the calling thread's last error and logs it.
void SetLastErrorFromException(const std::exception& error) noexcept;
void HandleUnknownException() noexcept;

const std::string& GetLastErrorString();

}  // namespace OBX
