#include "platform/per_thread.h"

#include <pthread.h>

namespace OBX::platform {

ThreadSlot::ThreadSlot(void (*destroy)(void*)) noexcept {
  pthread_key_t key{};
  if (::pthread_key_create(&key, destroy) == 0) key_ = key;
}

// The library stays mapped, so this only runs as the process exits, when other threads may still
// be using their values. The key stays.
ThreadSlot::~ThreadSlot() = default;

void* ThreadSlot::Get() const noexcept { return key_ ? ::pthread_getspecific(*key_) : nullptr; }

bool ThreadSlot::Set(void* value) noexcept {
  return key_ && ::pthread_setspecific(*key_, value) == 0;
}

}  // namespace OBX::platform
