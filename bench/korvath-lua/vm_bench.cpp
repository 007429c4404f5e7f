// Script VM benchmarks, each beside the same algorithm in C++ (counter "x_cpp": how many times
// slower the script is) and in both interpreter loops (argument 0: fast loop, 1: instrumented
// loop under a count hook with the client's interval of 1,000,000 instructions).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvath/lua/stdlib/libraries.hpp"
#include "korvath/lua/vm.hpp"

using namespace korvath::lua;

namespace {

VmResult<uint32_t> l_add(LuaVm& vm, uint32_t n) {
    auto a = vm_native_args(vm, n);
    vm_push(vm, vm_number(a[0].as_number() + a[1].as_number()));
    return 1u;
}

std::unique_ptr<LuaVm> make_vm(bool instrumented) {
    auto vm = new_standard_state();
    vm_raw_set_global(*vm, "host_add", vm_new_native_function(*vm, l_add, "host_add"));
    if (instrumented)
        vm_set_hook(*vm, 1000000, std::make_shared<VmHook>([](LuaVm&) -> VmResult<void> { return {}; }));
    return vm;
}

VmValue load(LuaVm& vm, const std::string& src) {
    auto f = vm_load(vm, src, "=bench");
    if (!f) {
        std::fprintf(stderr, "bench compile error: %s\n", f.error().c_str());
        std::abort();
    }
    return *f;
}

double run(LuaVm& vm, VmValue fn) {
    auto r = vm_pcall_collect(vm, fn, {}, 1);
    if (!r) {
        std::fprintf(stderr, "bench error: %s\n", vm_display_text(vm, r.error()).c_str());
        std::abort();
    }
    return r->empty() || !r->front().is_number() ? 0 : r->front().as_number();
}

template <typename F>
double seconds_of(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs the script each iteration and reports its rate and its ratio to the C++ version.
template <typename Cpp>
void script_vs_cpp(benchmark::State& state, const std::string& src, double items, Cpp&& cpp) {
    auto vm = make_vm(state.range(0) != 0);
    VmValue fn = load(*vm, src);
    double cpp_s = seconds_of(cpp);
    double total = 0;
    int64_t iters = 0;
    for (auto _ : state) {
        total += seconds_of([&] { benchmark::DoNotOptimize(run(*vm, fn)); });
        ++iters;
    }
    state.counters["items/s"] = benchmark::Counter(items * double(iters), benchmark::Counter::kIsRate);
    state.counters["x_cpp"] = (total / double(iters)) / std::max(cpp_s, 1e-9);
}

int fib_cpp(int n) { return n < 2 ? n : fib_cpp(n - 1) + fib_cpp(n - 2); }

void BM_Fib30(benchmark::State& state) {
    // 2,692,537 calls of fib for n = 30.
    script_vs_cpp(state,
                  "local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end return fib(30)",
                  2692537, [] { benchmark::DoNotOptimize(fib_cpp(30)); });
}
BENCHMARK(BM_Fib30)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ForSum1e8(benchmark::State& state) {
    script_vs_cpp(state, "local s = 0 for i = 1, 100000000 do s = s + i end return s", 1e8, [] {
        double s = 0;
        for (double i = 1; i <= 1e8; ++i) s += i;
        benchmark::DoNotOptimize(s);
    });
}
BENCHMARK(BM_ForSum1e8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ArrayFillSumIndex1e7(benchmark::State& state) {
    script_vs_cpp(state,
                  "local t = {} for i = 1, 10000000 do t[i] = i end local s = 0 for i = 1, 10000000 do s = s + t[i] end "
                  "return s",
                  2e7, [] {
                      std::vector<double> v;
                      for (int i = 1; i <= 10000000; ++i) v.push_back(i);
                      double s = 0;
                      for (double x : v) s += x;
                      benchmark::DoNotOptimize(s);
                  });
}
BENCHMARK(BM_ArrayFillSumIndex1e7)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

const char* kFill = "local t = {} for i = 1, 10000000 do t[i] = i end ";
void BM_ArraySumPairs1e7(benchmark::State& state) {
    script_vs_cpp(state, std::string(kFill) + "local s = 0 for k, v in pairs(t) do s = s + v end return s", 2e7, [] {
        std::unordered_map<int, double> m;
        for (int i = 1; i <= 10000000; ++i) m[i] = i;
        double s = 0;
        for (auto& [k, v] : m) s += v;
        benchmark::DoNotOptimize(s);
    });
}
BENCHMARK(BM_ArraySumPairs1e7)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ArraySumIpairs1e7(benchmark::State& state) {
    script_vs_cpp(state, std::string(kFill) + "local s = 0 for i, v in ipairs(t) do s = s + v end return s", 2e7, [] {
        std::vector<double> v;
        for (int i = 1; i <= 10000000; ++i) v.push_back(i);
        double s = 0;
        for (size_t i = 0; i < v.size(); ++i) s += v[i];
        benchmark::DoNotOptimize(s);
    });
}
BENCHMARK(BM_ArraySumIpairs1e7)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StringKeyLookups1e7(benchmark::State& state) {
    script_vs_cpp(state,
                  "local t, keys = {}, {} for i = 1, 100000 do local k = 'key' .. i keys[i] = k t[k] = i end "
                  "local s = 0 for r = 1, 100 do for i = 1, 100000 do s = s + t[keys[i]] end end return s",
                  1e7, [] {
                      std::unordered_map<std::string, double> t;
                      std::vector<std::string> keys;
                      for (int i = 1; i <= 100000; ++i) {
                          keys.push_back("key" + std::to_string(i));
                          t[keys.back()] = i;
                      }
                      double s = 0;
                      for (int r = 0; r < 100; ++r)
                          for (auto& k : keys) s += t[k];
                      benchmark::DoNotOptimize(s);
                  });
}
BENCHMARK(BM_StringKeyLookups1e7)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

struct CppBase {
    virtual ~CppBase() = default;
    virtual double get(double x) const { return x + 1; }
};
struct CppMid : CppBase {};
struct CppLeaf : CppMid {};

void BM_MethodCallsIndexChain(benchmark::State& state) {
    int levels = int(state.range(1));
    std::string src =
        "local Base = {} Base.__index = Base function Base:get(x) return x + 1 end local cls = Base ";
    for (int i = 1; i < levels; ++i)
        src += "do local c = setmetatable({}, cls) c.__index = c cls = c end ";
    src += "local obj = setmetatable({}, cls) local s = 0 for i = 1, 1000000 do s = obj:get(s) end return s";
    script_vs_cpp(state, src, 1e6, [] {
        std::unique_ptr<CppBase> o = std::make_unique<CppLeaf>();
        double s = 0;
        for (int i = 0; i < 1000000; ++i) s = o->get(s);
        benchmark::DoNotOptimize(s);
    });
}
BENCHMARK(BM_MethodCallsIndexChain)->ArgsProduct({{0, 1}, {1, 2, 3}})->Unit(benchmark::kMillisecond);

void BM_Closures1e6(benchmark::State& state) {
    script_vs_cpp(state,
                  "local s = 0 for i = 1, 1000000 do local f = function() return i end s = s + f() end return s", 1e6,
                  [] {
                      double s = 0;
                      for (int i = 1; i <= 1000000; ++i) {
                          auto f = std::make_shared<std::function<double()>>([i] { return double(i); });
                          s += (*f)();
                      }
                      benchmark::DoNotOptimize(s);
                  });
}
BENCHMARK(BM_Closures1e6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StringBuilding(benchmark::State& state) {
    script_vs_cpp(state,
                  "local n = 0 for r = 1, 100 do local s = '' for i = 1, 1000 do s = s .. 'x' .. i end n = n + 1 end "
                  "return n",
                  1e5, [] {
                      for (int r = 0; r < 100; ++r) {
                          std::string s;
                          for (int i = 1; i <= 1000; ++i) s = s + "x" + std::to_string(i);
                          benchmark::DoNotOptimize(s);
                      }
                  });
}
BENCHMARK(BM_StringBuilding)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

double cpp_add(double a, double b) { return a + b; }
void BM_HostCalls1e7(benchmark::State& state) {
    script_vs_cpp(state, "local s = 0 local add = host_add for i = 1, 10000000 do s = add(s, 1) end return s", 1e7,
                  [] {
                      double s = 0;
                      auto* volatile f = &cpp_add;
                      for (int i = 0; i < 10000000; ++i) s = f(s, 1);
                      benchmark::DoNotOptimize(s);
                  });
}
BENCHMARK(BM_HostCalls1e7)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CollectLiveSet1e6(benchmark::State& state) {
    auto vm = make_vm(false);
    run(*vm, load(*vm, "live = {} for i = 1, 1000000 do live[i] = {i} end return 0"));
    double worst = 0;
    for (auto _ : state) worst = std::max(worst, seconds_of([&] { vm_collect_garbage(*vm); }));
    state.counters["worst_pause_ms"] = worst * 1000;
}
BENCHMARK(BM_CollectLiveSet1e6)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Compile10MB(benchmark::State& state) {
    std::string src;
    int i = 0;
    while (src.size() < 10 * 1024 * 1024) {
        src += "local function f" + std::to_string(i % 100) + "(a, b, c)\n  local t = {a, b, c, x = a * 2 + b}\n"
               "  if a < b and t.x > c then return t[1] .. \"s\" else return a + b * c end\nend\n";
        if (++i % 100 == 0) src += "do end\n";
    }
    // Split into chunks of ~1 MB (a chunk has at most 200 locals at a time).
    std::vector<std::string> chunks;
    std::string cur;
    size_t pos = 0;
    while (pos < src.size()) {
        size_t end = src.find("do end\n", pos);
        end = end == std::string::npos ? src.size() : end + 7;
        chunks.push_back(src.substr(pos, end - pos));
        pos = end;
    }
    auto vm = make_vm(false);
    for (auto _ : state) {
        for (auto& c : chunks) {
            auto f = vm_load(*vm, c, "=compile");
            if (!f) state.SkipWithError(f.error().c_str());
        }
        vm_collect_garbage(*vm);
    }
    state.SetBytesProcessed(int64_t(src.size()) * state.iterations());
}
BENCHMARK(BM_Compile10MB)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
