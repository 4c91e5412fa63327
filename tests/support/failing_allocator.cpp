#include "support/failing_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace OBX::test {
namespace {

AllocationFault* active_fault = nullptr;
std::atomic<int64_t> live_allocations = 0;

bool Strikes(AllocationFault& fault) {
  if (fault.struck) return fault.lasting;
  fault.struck = fault.successes-- == 0;
  return fault.struck;
}

}  // namespace

ScopedFault::ScopedFault(AllocationFault& fault) { active_fault = &fault; }

ScopedFault::~ScopedFault() { active_fault = nullptr; }

int64_t CountLiveAllocations() { return live_allocations; }

}  // namespace OBX::test

using namespace OBX::test;

void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
  if (active_fault != nullptr && Strikes(*active_fault)) return nullptr;
  void* memory = std::malloc(size > 0 ? size : 1);
  if (memory != nullptr) ++live_allocations;
  return memory;
}

void* operator new(size_t size) {
  void* memory = operator new(size, std::nothrow);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

// Not inlined, or the compiler warns that what came from `new` goes to free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  if (memory != nullptr) --live_allocations;
  std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept { operator delete(memory); }

// A sanitizer brings its own array forms, which would not come through the ones above.
void* operator new[](size_t size) { return operator new(size); }
void operator delete[](void* memory) noexcept { operator delete(memory); }
void operator delete[](void* memory, size_t /*size*/) noexcept { operator delete(memory); }
