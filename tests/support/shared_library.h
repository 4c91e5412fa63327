#pragma once

#include <string>

namespace OBX::test {

// A shared library loaded at run time, and unloaded with the object.
class SharedLibrary {
 public:
  explicit SharedLibrary(const std::string& path);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary();

  bool IsLoaded() const { return handle_ != nullptr; }

  // The function of that name, or null.
  template <typename Function>
  Function* Get(const char* name) const {
    return reinterpret_cast<Function*>(Symbol(name));
  }

 private:
  using Address = void (*)();
  Address Symbol(const char* name) const;

  void* handle_;
};

}  // namespace OBX::test
