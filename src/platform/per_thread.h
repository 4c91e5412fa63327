#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <optional>

namespace OBX::platform {

// One pointer for each thread, which is handed to `destroy` when its thread ends.
class ThreadSlot {
 public:
  explicit ThreadSlot(void (*destroy)(void*)) noexcept;
  ThreadSlot(const ThreadSlot&) = delete;
  ThreadSlot& operator=(const ThreadSlot&) = delete;
  ~ThreadSlot();  // NOLINT(performance-trivially-destructible): not on every platform.

  void* Get() const noexcept;
  [[nodiscard]] bool Set(void* value) noexcept;

 private:
  std::optional<uint32_t> key_;  // Empty if the system had none left.
};

// One T for each thread, made on first use; meant for objects at namespace scope.
//
// `thread_local` will not do for a T with a destructor. The main thread's object would be gone
// before the host's static destructors, which may still call the library, and not every Windows
// toolchain destroys one safely in a DLL.
template <typename T>
class PerThread {
 public:
  T& Get() {
    if (void* value = slot_.Get()) return *static_cast<T*>(value);
    auto value = std::make_unique<T>();
    if (!slot_.Set(value.get())) throw std::bad_alloc();
    return *value.release();
  }

 private:
  ThreadSlot slot_{[](void* value) { delete static_cast<T*>(value); }};
};

}  // namespace OBX::platform
