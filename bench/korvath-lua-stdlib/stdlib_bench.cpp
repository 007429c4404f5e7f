// Script library speed: number formatting beside {fmt}, gsub over 1 MB, table.sort with and
// without a comparator.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "korvath/lua/stdlib/cfmt.hpp"
#include "korvath/lua/stdlib/libraries.hpp"
#include "korvath/lua/stdlib/number_text.hpp"

namespace {

using namespace korvath::lua;

std::vector<double> numbers(size_t n) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> dist(-1e6, 1e6);
    std::vector<double> out(n);
    for (double& d : out) d = dist(rng);
    return out;
}

const std::vector<double>& million() {
    static const std::vector<double> v = numbers(1000000);
    return v;
}

void BM_FormatFixed2_Cfmt(benchmark::State& state) {
    FormatSpec spec;
    spec.precision_given = true;
    spec.precision = 2;
    std::string out;
    for (auto _ : state) {
        for (double d : million()) {
            out.clear();
            format_float(out, 'f', spec, d);
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1000000);
}
BENCHMARK(BM_FormatFixed2_Cfmt)->Unit(benchmark::kMillisecond);

void BM_FormatFixed2_Fmt(benchmark::State& state) {
    fmt::memory_buffer out;
    for (auto _ : state) {
        for (double d : million()) {
            out.clear();
            fmt::format_to(std::back_inserter(out), "{:.2f}", d);
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 1000000);
}
BENCHMARK(BM_FormatFixed2_Fmt)->Unit(benchmark::kMillisecond);

void BM_NumberToText(benchmark::State& state) {
    size_t total = 0;
    for (auto _ : state) {
        for (double d : million()) total += number_to_text(d).size();
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(int64_t(state.iterations()) * 1000000);
}
BENCHMARK(BM_NumberToText)->Unit(benchmark::kMillisecond);

void BM_NumberToText_Fmt(benchmark::State& state) {
    fmt::memory_buffer out;
    size_t total = 0;
    for (auto _ : state) {
        for (double d : million()) {
            out.clear();
            fmt::format_to(std::back_inserter(out), "{:.14g}", d);
            total += out.size();
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(int64_t(state.iterations()) * 1000000);
}
BENCHMARK(BM_NumberToText_Fmt)->Unit(benchmark::kMillisecond);

// Runs `body` (a script) once per iteration in a state prepared by `setup`.
void run_script(benchmark::State& state, const char* setup, const char* body) {
    auto vm = new_standard_state();
    if (!vm_do_string(*vm, setup, "=setup")) {
        state.SkipWithError("setup failed");
        return;
    }
    for (auto _ : state) {
        auto r = vm_do_string(*vm, body, "=body");
        if (!r) {
            state.SkipWithError(vm_display_text(*vm, r.error()).c_str());
            return;
        }
    }
}

void BM_Gsub1MB(benchmark::State& state) {
    run_script(state, "subject = string.rep('hello world, ', 77000)",
               "local s, n = string.gsub(subject, '(%w+)', '<%1>')");
    state.SetBytesProcessed(int64_t(state.iterations()) * 77000 * 13);
}
BENCHMARK(BM_Gsub1MB)->Unit(benchmark::kMillisecond);

const char* kSortSetup =
    "math.randomseed(3) source = {} for i = 1, 1000000 do source[i] = math.random() end";

void BM_SortMillion(benchmark::State& state) {
    run_script(state, kSortSetup,
               "local t = {} for i = 1, 1000000 do t[i] = source[i] end table.sort(t)");
}
BENCHMARK(BM_SortMillion)->Unit(benchmark::kMillisecond);

void BM_SortMillionComparator(benchmark::State& state) {
    run_script(state, kSortSetup,
               "local t = {} for i = 1, 1000000 do t[i] = source[i] end "
               "table.sort(t, function(a, b) return a > b end)");
}
BENCHMARK(BM_SortMillionComparator)->Unit(benchmark::kMillisecond);

void BM_SortMillion_StdSort(benchmark::State& state) {
    std::vector<double> source = numbers(1000000);
    for (auto _ : state) {
        std::vector<double> t = source;
        std::sort(t.begin(), t.end());
        benchmark::DoNotOptimize(t.data());
    }
}
BENCHMARK(BM_SortMillion_StdSort)->Unit(benchmark::kMillisecond);

}  // namespace
