#pragma once

#include <exception>

#include "program.h"

namespace pelora {

// Never leaves the runtime: the deserialisers turn it into their empty result.
struct MalformedModel : std::exception {};

inline void Require(bool condition) {
  if (!condition) throw MalformedModel();
}

// Throws MalformedModel unless every layer can run without any further check.
void Validate(const Program& program);

}  // namespace pelora
