#pragma once

#include <fstream>
#include <stdexcept>

#include "ratio.h"
#include "support/temp_file.h"

namespace OBX::bench {

// Neither this nor the next counts the time that it takes to release the result.
template <typename Message>
double SecondsToParse(const test::TempFile& file) {
  Message message;
  return SecondsFromColdHeap([&] {
    std::ifstream stream = platform::OpenFile(file.Path());
    if (!message.ParseFromIstream(&stream)) throw std::runtime_error("the model does not parse");
  });
}

inline double SecondsToImport(const test::TempFile& file) {
  GraphHandle graph = nullptr;
  const double seconds =
      SecondsFromColdHeap([&] { Require(obxLoadGraphFromFile(nullptr, file.Path(), &graph)); });
  obxReleaseGraph(graph);
  return seconds;
}

template <typename Message>
void ReportImportVsParse(benchmark::State& state, double limit, const test::TempFile& file) {
  ReportRatio(
      state, limit, [&] { return SecondsToImport(file); },
      [&] { return SecondsToParse<Message>(file); });
}

// The time for a node of a large model, against that for one of a model a tenth of its size.
inline void ReportGrowth(benchmark::State& state, int nodes,
                         test::TempFile (*make_model)(int nodes)) {
  const test::TempFile large = make_model(nodes);
  const test::TempFile small = make_model(nodes / 10);
  ReportRatio(
      state, 2.5, [&] { return SecondsToImport(large) / 10; },
      [&] { return SecondsToImport(small); });
}

}  // namespace OBX::bench
