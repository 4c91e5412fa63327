#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "subgraph.h"

namespace pelora {

// The FlatBuffers verifier asserts that a buffer is smaller than this.
inline constexpr uint64_t kQmodelSizeLimit = INT32_MAX;

// Null for a model without a root. `bytes` is below the size limit, and is a vector for the sake
// of its alignment. Throws MalformedModel.
std::unique_ptr<RootSubgraph> ReadQmodel(const std::vector<uint8_t>& bytes);

}  // namespace pelora
