// The instrumented loop counts instructions two ways: quickly, with the hook's room carried on
// the program counter and handed through in-place calls and returns, and exactly, through the
// VM's counter at every checkpoint (what it falls back to for prototypes with zero-weight
// instructions and while a profiler is present). Both must fire the hook at the same
// checkpoints with the same counts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/script_harness.hpp"

using namespace korvath::lua;
using korvath::lua::testing::ScriptHost;

namespace {

struct Trace {
    std::string fires;  // call depth and counter left at every hook call
    std::string output;
    uint64_t left = 0;
};

Trace trace(const char* source, uint64_t interval, bool exact) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    if (exact) vm_set_profiler(vm, std::make_unique<Profiler>());
    Trace t;
    vm_set_hook(vm, interval, std::make_shared<VmHook>([&](LuaVm& v) -> VmResult<void> {
                    t.fires += std::to_string(v.calls.size()) + ":" + std::to_string(v.hook_counter) + " ";
                    return {};
                }));
    t.output = h.run(source);
    t.left = vm.hook_counter;
    return t;
}

TEST(HookCounting, QuickCountingFiresWhereExactCountingDoes) {
    const char* sources[] = {
        // Recursion: in-place calls and returns of one plain function.
        "local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end print(fib(12))",
        // Plain and zero-weight prototypes (a hidden nil of a local at the start) calling each other.
        "local function w(n) local a, b if n > 0 then a = w(n - 1) end return n end "
        "local function p(n) if n > 0 then return w(n - 1) + p(n - 1) end return 0 end "
        "local s = 0 for r = 1, 4 do for i = 0, 4 do s = s + p(i) + w(i) end end print(s)",
        // A main chunk with zero-weight instructions calling a plain function.
        "local a, b local function f(x) return x + 1 end "
        "for i = 1, 40 do a = (i < 20) b = f(i) end print(a, b)",
        // Method calls through an __index chain.
        "local B = {} B.__index = B function B:get(x) return x + 1 end "
        "local C = setmetatable({}, B) C.__index = C local o = setmetatable({}, C) "
        "local s = 0 for i = 1, 50 do s = o:get(s) end print(s)",
        // Natives, and a nested run through pcall.
        "local s = 0 for i = 1, 30 do local ok, v = pcall(function(x) return x * 2 end, i) s = s + v end print(s)",
        // Tail calls, vararg functions and all-results calls (frames pushed outside the loop).
        "local function t(n) if n == 0 then return 0 end return t(n - 1) end "
        "local function m() return 1, 2, 3 end local function c(...) return arg.n end "
        "local s = 0 for i = 1, 12 do s = s + t(i) + c(m()) end print(s)",
        // Metamethods and a generic for over a script iterator (nested runs).
        "local mt = {__add = function(a, b) return 1 end} local o = setmetatable({}, mt) "
        "local function it(s, c) if c < 25 then return c + 1 end end "
        "local s = 0 for v in it, nil, 0 do s = s + (o + v) end print(s)",
        // Closures made and called in a loop.
        "local s = 0 for i = 1, 30 do local f = function() return i end s = s + f() end print(s)",
    };
    const uint64_t intervals[] = {1, 2, 3, 7, 50, 1000};
    for (const char* src : sources) {
        for (uint64_t interval : intervals) {
            Trace quick = trace(src, interval, false), exact = trace(src, interval, true);
            EXPECT_EQ(quick.output, exact.output) << src;
            EXPECT_EQ(quick.output.rfind("error", 0), std::string::npos) << quick.output;
            EXPECT_EQ(quick.fires, exact.fires) << "interval " << interval << ": " << src;
            EXPECT_EQ(quick.left, exact.left) << "interval " << interval << ": " << src;
        }
    }
}

TEST(HookCounting, ProfilerChargesCalleesUnderAHook) {
    // In-place calls into another chunk's function switch the profiler's owner also while a
    // hook counts.
    ScriptHost h;
    LuaVm& vm = h.vm();
    vm_set_hook(vm, 1000000, std::make_shared<VmHook>([](LuaVm&) -> VmResult<void> { return {}; }));
    EXPECT_EQ(h.run("function work(n) local s = 0 for i = 1, n do s = s + i end return s end", "=lib"), "");
    vm_set_profiler(vm, std::make_unique<Profiler>());
    EXPECT_EQ(h.run("local s = 0 for i = 1, 200 do s = s + work(200) end print(s)", "=main"), "4020000\n");
    int charged = 0;
    for (uint64_t n : vm.profiler->nanos) charged += n > 0 ? 1 : 0;
    EXPECT_GE(charged, 2);
}

}  // namespace
