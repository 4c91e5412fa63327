// Keep this function alone in its file: the linker then leaves the file out of a program that
// defines the function itself, which is how a test puts its own runner in front of the real one.
#include <stdexcept>

#include "pelora/tarvex.h"
#include "software_runner.h"

std::unique_ptr<mosk::RunnerExt> Tarvex::create_graph_runner(qel::Subgraph* root,
                                                             const qel::Attrs* attrs,
                                                             bool reserved) {
  if (reserved) throw std::invalid_argument("The reserved argument must be false");
  return pelora::CreateSoftwareRunner(root, attrs);
}
