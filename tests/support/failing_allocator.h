// A program that links this has its operator new replaced. It is for one thread at a time.
#pragma once

#include <cstdint>

namespace OBX::test {

struct AllocationFault {
  int64_t successes = 0;  // How many allocations come before the one that fails.
  bool lasting = true;    // Whether all that follow it fail too.
  bool struck = false;
};

// For a scope, allocations count towards the fault.
class ScopedFault {
 public:
  explicit ScopedFault(AllocationFault& fault);
  ScopedFault(const ScopedFault&) = delete;
  ScopedFault& operator=(const ScopedFault&) = delete;
  ~ScopedFault();
};

int64_t CountLiveAllocations();

}  // namespace OBX::test
