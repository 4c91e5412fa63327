/*
 * Loads, queries and frees a library through the Win32 module functions.
 */
#include "support/shared_library.h"

#include <windows.h>

namespace OBX::test {

SharedLibrary::SharedLibrary(const std::string& path) : handle_(::LoadLibraryA(path.c_str())) {}

SharedLibrary::~SharedLibrary() {
  // A failed LoadLibraryA leaves null here, so there is nothing to free.
  if (handle_ != nullptr) ::FreeLibrary(static_cast<HMODULE>(handle_));
}

SharedLibrary::Address SharedLibrary::Symbol(const char* name) const {
  return reinterpret_cast<Address>(::GetProcAddress(static_cast<HMODULE>(handle_), name));
}

}  // namespace OBX::test
