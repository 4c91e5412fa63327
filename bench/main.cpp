/*
 * Runs the registered benchmarks with the library's logging off, reporting times in milliseconds.
 */
#include <benchmark/benchmark.h>

#include "ombrix.h"

int main(int argc, char** argv) {
  obxSetLoggingEnabled(nullptr, OBX_FALSE);
  benchmark::Initialize(&argc, argv);
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
