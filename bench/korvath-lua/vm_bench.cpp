// Script VM benchmarks, each beside the same algorithm in C++ (counter "x_cpp": how many times
// slower the script is) and in both interpreter loops (argument 0: fast loop, 1: instrumented
// loop under a count hook with the client's interval of 1,000,000 instructions).
//
// KORVATH_BENCH_SCALE=d divides every size by d and runs each case once, for instruction counts
// under callgrind (--toggle-collect='korvath::lua::vm_pcall_collect*' counts the script runs only).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "korvath/lua/stdlib/libraries.hpp"
#include "vm/vm_state.hpp"

using namespace korvath::lua;

namespace {

// The divisor of every size (1: the sizes named by the benchmarks).
int64_t scale_divisor() {
    static const int64_t d = [] {
        const char* e = std::getenv("KORVATH_BENCH_SCALE");
        int64_t v = e ? std::atoll(e) : 1;
        return v < 1 ? int64_t(1) : v;
    }();
    return d;
}
int64_t sized(int64_t n) { return std::max<int64_t>(1, n / scale_divisor()); }
std::string sz(int64_t n) { return std::to_string(sized(n)); }

// Both interpreter loops, each script run timed as one iteration or (long runs) once.
void both_loops(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
    if (scale_divisor() != 1) b->Iterations(1);
}
void both_loops_once(benchmark::internal::Benchmark* b) { both_loops(b->Iterations(1)); }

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

// The largest n <= 30 whose fib(n) makes at most the scaled share of fib(30)'s 2,692,537 calls.
int fib_n() {
    auto calls = [](int n) {
        int64_t a = 0, b = 1;  // fib(n) makes 2 * F(n + 1) - 1 calls
        for (int i = 0; i < n + 1; ++i) b = std::exchange(a, b) + b;
        return 2 * a - 1;
    };
    int n = 30;
    while (n > 1 && calls(n) > sized(2692537)) --n;
    return n;
}

void BM_Fib30(benchmark::State& state) {
    int n = fib_n();
    script_vs_cpp(state,
                  "local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end return fib(" +
                      std::to_string(n) + ")",
                  double(2 * fib_cpp(n + 1) - 1), [n] { benchmark::DoNotOptimize(fib_cpp(n)); });
}
BENCHMARK(BM_Fib30)->Apply(both_loops);

// Calls of a function that does nothing: the cost of a script call and return alone.
void BM_EmptyCalls1e7(benchmark::State& state) {
    int64_t n = sized(10000000);
    script_vs_cpp(state, "local function f() end for i = 1, " + std::to_string(n) + " do f() end return 0",
                  double(n), [n] {
                      auto* volatile f = +[] {};
                      for (int64_t i = 0; i < n; ++i) f();
                  });
}
BENCHMARK(BM_EmptyCalls1e7)->Apply(both_loops_once);

// Calls of a function written the everyday way: locals declared without a value and a
// comparison returned as a boolean (instructions that the instruction count leaves out).
bool cpp_equal_sum(double a, double b) {
    double x = a + b;
    return x == b;
}
void BM_EverydayCalls1e7(benchmark::State& state) {
    int64_t n = sized(10000000);
    script_vs_cpp(state,
                  "local function f(a, b) local x, y x = a + b return x == b end local c = 0 for i = 1, " +
                      std::to_string(n) + " do if f(i, 0) then c = c + 1 end end return c",
                  double(n), [n] {
                      auto* volatile f = &cpp_equal_sum;
                      int64_t c = 0;
                      for (int64_t i = 1; i <= n; ++i) c += f(double(i), 0) ? 1 : 0;
                      benchmark::DoNotOptimize(c);
                  });
}
BENCHMARK(BM_EverydayCalls1e7)->Apply(both_loops_once);

void BM_ForSum1e8(benchmark::State& state) {
    int64_t n = sized(100000000);
    script_vs_cpp(state, "local s = 0 for i = 1, " + std::to_string(n) + " do s = s + i end return s", double(n), [n] {
        double s = 0;
        for (double i = 1; i <= double(n); ++i) s += i;
        benchmark::DoNotOptimize(s);
    });
}
BENCHMARK(BM_ForSum1e8)->Apply(both_loops_once);

void BM_ArrayFillSumIndex1e7(benchmark::State& state) {
    int64_t n = sized(10000000);
    std::string ns = std::to_string(n);
    script_vs_cpp(state,
                  "local t = {} for i = 1, " + ns + " do t[i] = i end local s = 0 for i = 1, " + ns +
                      " do s = s + t[i] end return s",
                  2.0 * double(n), [n] {
                      std::vector<double> v;
                      for (int64_t i = 1; i <= n; ++i) v.push_back(double(i));
                      double s = 0;
                      for (double x : v) s += x;
                      benchmark::DoNotOptimize(s);
                  });
}
BENCHMARK(BM_ArrayFillSumIndex1e7)->Apply(both_loops_once);

std::string fill_script() { return "local t = {} for i = 1, " + sz(10000000) + " do t[i] = i end "; }

void BM_ArraySumPairs1e7(benchmark::State& state) {
    int64_t n = sized(10000000);
    script_vs_cpp(state, fill_script() + "local s = 0 for k, v in pairs(t) do s = s + v end return s", 2.0 * double(n),
                  [n] {
                      std::unordered_map<int64_t, double> m;
                      for (int64_t i = 1; i <= n; ++i) m[i] = double(i);
                      double s = 0;
                      for (auto& [k, v] : m) s += v;
                      benchmark::DoNotOptimize(s);
                  });
}
BENCHMARK(BM_ArraySumPairs1e7)->Apply(both_loops_once);

void BM_ArraySumIpairs1e7(benchmark::State& state) {
    int64_t n = sized(10000000);
    script_vs_cpp(state, fill_script() + "local s = 0 for i, v in ipairs(t) do s = s + v end return s",
                  2.0 * double(n), [n] {
                      std::vector<double> v;
                      for (int64_t i = 1; i <= n; ++i) v.push_back(double(i));
                      double s = 0;
                      for (size_t i = 0; i < v.size(); ++i) s += v[i];
                      benchmark::DoNotOptimize(s);
                  });
}
BENCHMARK(BM_ArraySumIpairs1e7)->Apply(both_loops_once);

void BM_StringKeyLookups1e7(benchmark::State& state) {
    int64_t keys = sized(100000);
    std::string ks = std::to_string(keys);
    script_vs_cpp(state,
                  "local t, keys = {}, {} for i = 1, " + ks + " do local k = 'key' .. i keys[i] = k t[k] = i end "
                  "local s = 0 for r = 1, 100 do for i = 1, " + ks + " do s = s + t[keys[i]] end end return s",
                  100.0 * double(keys), [keys] {
                      std::unordered_map<std::string, double> t;
                      std::vector<std::string> names;
                      for (int64_t i = 1; i <= keys; ++i) {
                          names.push_back("key" + std::to_string(i));
                          t[names.back()] = double(i);
                      }
                      double s = 0;
                      for (int r = 0; r < 100; ++r)
                          for (auto& k : names) s += t[k];
                      benchmark::DoNotOptimize(s);
                  });
}
BENCHMARK(BM_StringKeyLookups1e7)->Apply(both_loops_once);

struct CppBase {
    virtual ~CppBase() = default;
    virtual double get(double x) const { return x + 1; }
};
struct CppMid : CppBase {};
struct CppLeaf : CppMid {};

void BM_MethodCallsIndexChain(benchmark::State& state) {
    int levels = int(state.range(1));
    int64_t n = sized(1000000);
    std::string src =
        "local Base = {} Base.__index = Base function Base:get(x) return x + 1 end local cls = Base ";
    for (int i = 1; i < levels; ++i)
        src += "do local c = setmetatable({}, cls) c.__index = c cls = c end ";
    src += "local obj = setmetatable({}, cls) local s = 0 for i = 1, " + std::to_string(n) +
           " do s = obj:get(s) end return s";
    script_vs_cpp(state, src, double(n), [n] {
        std::unique_ptr<CppBase> o = std::make_unique<CppLeaf>();
        double s = 0;
        for (int64_t i = 0; i < n; ++i) s = o->get(s);
        benchmark::DoNotOptimize(s);
    });
}
BENCHMARK(BM_MethodCallsIndexChain)->ArgsProduct({{0, 1}, {1, 2, 3}})->Unit(benchmark::kMillisecond)->Apply([](auto* b) {
    if (scale_divisor() != 1) b->Iterations(1);
});

void BM_Closures1e6(benchmark::State& state) {
    int64_t n = sized(1000000);
    script_vs_cpp(state,
                  "local s = 0 for i = 1, " + std::to_string(n) +
                      " do local f = function() return i end s = s + f() end return s",
                  double(n), [n] {
                      double s = 0;
                      for (int64_t i = 1; i <= n; ++i) {
                          auto f = std::make_shared<std::function<double()>>([i] { return double(i); });
                          s += (*f)();
                      }
                      benchmark::DoNotOptimize(s);
                  });
}
BENCHMARK(BM_Closures1e6)->Apply(both_loops);

void BM_StringBuilding(benchmark::State& state) {
    int64_t rounds = sized(100);
    script_vs_cpp(state,
                  "local n = 0 for r = 1, " + std::to_string(rounds) +
                      " do local s = '' for i = 1, 1000 do s = s .. 'x' .. i end n = n + 1 end return n",
                  1000.0 * double(rounds), [rounds] {
                      for (int64_t r = 0; r < rounds; ++r) {
                          std::string s;
                          for (int i = 1; i <= 1000; ++i) s = s + "x" + std::to_string(i);
                          benchmark::DoNotOptimize(s);
                      }
                  });
}
BENCHMARK(BM_StringBuilding)->Apply(both_loops);

double cpp_add(double a, double b) { return a + b; }
void BM_HostCalls1e7(benchmark::State& state) {
    int64_t n = sized(10000000);
    script_vs_cpp(state,
                  "local s = 0 local add = host_add for i = 1, " + std::to_string(n) + " do s = add(s, 1) end return s",
                  double(n), [n] {
                      double s = 0;
                      auto* volatile f = &cpp_add;
                      for (int64_t i = 0; i < n; ++i) s = f(s, 1);
                      benchmark::DoNotOptimize(s);
                  });
}
BENCHMARK(BM_HostCalls1e7)->Apply(both_loops_once);

void BM_CollectLiveSet1e6(benchmark::State& state) {
    auto vm = make_vm(false);
    run(*vm, load(*vm, "live = {} for i = 1, " + sz(1000000) + " do live[i] = {i} end return 0"));
    double worst = 0;
    for (auto _ : state) worst = std::max(worst, seconds_of([&] { vm_collect_garbage(*vm); }));
    state.counters["worst_pause_ms"] = worst * 1000;
}
BENCHMARK(BM_CollectLiveSet1e6)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Compile10MB(benchmark::State& state) {
    std::string src;
    int i = 0;
    while (int64_t(src.size()) < sized(10 * 1024 * 1024)) {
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
