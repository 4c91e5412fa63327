#include "platform/per_thread.h"

#include <windows.h>

namespace OBX::platform {

// Fiber-local storage, unlike thread-local storage, calls `destroy` as each thread ends.
ThreadSlot::ThreadSlot(void (*destroy)(void*)) noexcept {
  const DWORD index = ::FlsAlloc(destroy);
  if (index != FLS_OUT_OF_INDEXES) key_ = index;
}

// The library may be unloaded while the process goes on: no thread that ends later may call
// `destroy`, whose code would be gone by then.
ThreadSlot::~ThreadSlot() {
  if (key_) ::FlsFree(*key_);
  key_.reset();
}

void* ThreadSlot::Get() const noexcept { return key_ ? ::FlsGetValue(*key_) : nullptr; }

bool ThreadSlot::Set(void* value) noexcept { return key_ && ::FlsSetValue(*key_, value); }

}  // namespace OBX::platform
