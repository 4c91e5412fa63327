/*
 * Keeps a library open for the life of an object, with all its symbols resolved on opening and
 * kept out of the global scope.
 */
#include "support/shared_library.h"

#include <dlfcn.h>

namespace OBX::test {

SharedLibrary::SharedLibrary(const std::string& path)
    : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}

SharedLibrary::~SharedLibrary() {
  if (handle_ != nullptr) ::dlclose(handle_);
}

SharedLibrary::Address SharedLibrary::Symbol(const char* name) const {
  return reinterpret_cast<Address>(::dlsym(handle_, name));
}

}  // namespace OBX::test
