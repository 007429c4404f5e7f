// The cost of making and passing up an error: readers return them on every bad input, so a
// probe that fails often (a name missing from an archive) must stay cheap. A backtrace is
// taken only where asked for; the last case shows what one costs.

#include <benchmark/benchmark.h>

#include "korvath/core/error.hpp"

namespace {

korvath::Result<int> lookup(int i) {
    if (i & 1) return korvath::fail(korvath::ErrorKind{"MpqError"}, "no file {}", i);
    return i;
}

void BM_ResultSuccess(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lookup(i += 2));
}
BENCHMARK(BM_ResultSuccess);

void BM_ResultError(benchmark::State& state) {
    int i = 1;
    for (auto _ : state) benchmark::DoNotOptimize(lookup(i += 2));
}
BENCHMARK(BM_ResultError);

void BM_ResultErrorWithBacktrace(benchmark::State& state) {
    const bool was = korvath::error_backtraces();
    korvath::set_error_backtraces(true);
    int i = 1;
    for (auto _ : state) benchmark::DoNotOptimize(lookup(i += 2));
    korvath::set_error_backtraces(was);
}
BENCHMARK(BM_ResultErrorWithBacktrace);

}  // namespace
