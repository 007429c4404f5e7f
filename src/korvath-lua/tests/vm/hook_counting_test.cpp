// The instrumented loop counts instructions three ways: quickly, with the hook's room carried on
// the program counter and handed through in-place calls and returns (also for prototypes whose
// zero-weight instructions the VM marked when it loaded them); exactly, through the VM's counter
// at every checkpoint (what it falls back to while a profiler is present); and by the table of
// zero-weight positions (prototypes compiled without the marks). All must fire the hook at the
// same checkpoints with the same counts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compile/compile.hpp"
#include "support/script_harness.hpp"

using namespace korvath::lua;
using korvath::lua::testing::ScriptHost;

namespace {

struct Trace {
    std::string fires;  // call depth and counter left at every hook call
    std::string output;
    uint64_t left = 0;
};

enum class Counting { Quick, Exact, ByTable };

Trace trace(const char* source, uint64_t interval, Counting how) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    if (how == Counting::Exact) vm_set_profiler(vm, std::make_unique<Profiler>());
    Trace t;
    vm_set_hook(vm, interval, std::make_shared<VmHook>([&](LuaVm& v) -> VmResult<void> {
                    t.fires += std::to_string(v.calls.size()) + ":" + std::to_string(v.hook_counter) + " ";
                    return {};
                }));
    if (how == Counting::ByTable) {
        // Compiled without the load's marks; printing goes nowhere.
        auto p = compile_chunk(source, "=test", vm);
        if (!p) return Trace{"", p.error(), 0};
        VmValue fn = vm_function_value(heap_new_script_closure(vm.heap, *p, nullptr, 0, vm.globals));
        auto r = vm_pcall_collect(vm, fn, {}, 0);
        if (!r) t.output = "error: " + vm_display_text(vm, r.error());
    } else {
        t.output = h.run(source);
    }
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
        // Zero-weight instructions: nils at a start, a loop right after them, jumps of boolean
        // values, comparisons of two constants (these stay counted by the table).
        "local function f(a, b) local x, y x = a + b return x == b end "
        "local function g(n) local i while i ~= n do i = (i or 0) + 1 end return i end "
        "local c = 0 for i = 1, 20 do if f(i, 0) then c = c + g(3) end c = c + (i < 10 and 1 or 0) end print(c)",
        "local t local function h(a) local q = not (a < 3) if 1 < 2 then q = q and a end return q end "
        "for i = 1, 15 do t = h(i) end print(t)",
        "local x, y, z for i = 1, 9 do x = (i > 4) y = x == false end print(x, y, z)",
    };
    const uint64_t intervals[] = {1, 2, 3, 7, 50, 1000};
    for (const char* src : sources) {
        for (uint64_t interval : intervals) {
            Trace quick = trace(src, interval, Counting::Quick);
            EXPECT_EQ(quick.output.rfind("error", 0), std::string::npos) << quick.output;
            for (Counting other : {Counting::Exact, Counting::ByTable}) {
                Trace t = trace(src, interval, other);
                if (other == Counting::Exact) {
                    EXPECT_EQ(quick.output, t.output) << src;
                }
                EXPECT_EQ(t.output.rfind("error", 0), std::string::npos) << t.output;
                EXPECT_EQ(quick.fires, t.fires) << "interval " << interval << ": " << src;
                EXPECT_EQ(quick.left, t.left) << "interval " << interval << ": " << src;
            }
        }
    }
}

TEST(HookCounting, LoadMarksWhatCanBeCountedByDistance) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    auto fn = vm_load(vm,
                      "local function plain(a) return a + 1 end "
                      "local function nils(a) local x, y return a end "
                      "local function bools(a) return a < 1 end "
                      "local function constants(a) if 1 < 2 then return a end end "
                      "local function target(a) local x while a do end end",
                      "=t");
    ASSERT_TRUE(fn.has_value());
    const Proto& main = *vm.heap.functions.at(fn->index()).proto;
    ASSERT_EQ(main.children.size(), 5u);
    EXPECT_EQ(main.children[0]->distance_start, 0u);
    EXPECT_EQ(main.children[1]->distance_start, 1u);
    EXPECT_EQ(main.children[2]->distance_start, 0u);
    EXPECT_EQ(main.children[3]->distance_start, Proto::kCountedByTable);
    // The loop's target follows the nils; the nils are still skipped.
    EXPECT_EQ(main.children[4]->distance_start, 1u);
    for (const Instruction& i : main.children[2]->code)
        if (i.opcode() == Op::Jmp && i.a == 1) return;
    ADD_FAILURE() << "the zero-weight jump of a boolean value is not marked";
}

// A native that changes the hook's state in the middle of a counted run: the loop notices at
// its next checkpoint, not when the room it held would have run out.
TEST(HookCounting, NativesThatChangeTheHookStateAreNoticedAtOnce) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    vm_set_hook(vm, 1000000, std::make_shared<VmHook>([](LuaVm&) -> VmResult<void> { return {}; }));
    vm_set_global_raw(vm, "stop", vm_new_native_function(
                                      vm,
                                      [](LuaVm& v, uint32_t) -> VmResult<uint32_t> {
                                          vm_abort(v, "korvath: stopped");
                                          return 0u;
                                      },
                                      "stop"));
    vm_set_global_raw(vm, "profile", vm_new_native_function(
                                         vm,
                                         [](LuaVm& v, uint32_t) -> VmResult<uint32_t> {
                                             vm_set_profiler(v, std::make_unique<Profiler>());
                                             return 0u;
                                         },
                                         "profile"));
    EXPECT_EQ(h.run("n = 0 stop() while true do n = n + 1 end"), "error: korvath: stopped");
    EXPECT_EQ(h.run("print(n)"), "1\n");

    EXPECT_EQ(h.run("function work(k) local s = 0 for i = 1, k do s = s + i end return s end", "=lib"), "");
    EXPECT_EQ(h.run("profile() local s = 0 for i = 1, 200 do s = s + work(200) end print(s)", "=main"), "4020000\n");
    int charged = 0;
    for (uint64_t t : vm.profiler->nanos) charged += t > 0 ? 1 : 0;
    EXPECT_GE(charged, 2);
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
