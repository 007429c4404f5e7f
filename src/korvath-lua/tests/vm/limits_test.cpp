// Limits that must stop a script, never the program: deep recursion, endless loops under the
// instruction hook and the abort, hostile sources.

#include <gtest/gtest.h>

#include "support/script_harness.hpp"

using namespace korvath::lua;
using korvath::lua::testing::ScriptHost;

namespace {

TEST(Limits, DeepScriptRecursionStopsWithStackOverflow) {
    ScriptHost h;
    std::string r = h.run("local function f(n) return 1 + f(n + 1) end f(1)");
    EXPECT_EQ(r, "error: test:1: stack overflow");
    // The VM is usable afterwards and the call limit was restored.
    EXPECT_EQ(h.run("print(1)"), "1\n");
    EXPECT_LE(h.vm().call_capacity, 4096u);
}

TEST(Limits, RecursionThroughNativesStopsWithCStackOverflow) {
    ScriptHost h;
    std::string r = h.run("local function f() return pcall(f) end print(f())");
    EXPECT_NE(r.find("C stack overflow"), std::string::npos) << r;
    r = h.run("local t = setmetatable({}, {}) getmetatable(t).__index = function(t, k) return t[k] end return t.x");
    EXPECT_NE(r.find("C stack overflow"), std::string::npos) << r;
}

TEST(Limits, TailCallsDoNotGrowTheStack) {
    ScriptHost h;
    EXPECT_EQ(h.run("local function f(n) if n == 0 then return 'done' end return f(n - 1) end print(f(100000))"),
              "done\n");
}

TEST(Limits, HookStopsAnEndlessLoop) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    uint64_t calls = 0;
    vm_set_hook(vm, 1000000, std::make_shared<VmHook>([&](LuaVm& v) -> VmResult<void> {
                    if (++calls == 5) return VmError(vm_intern(v, "budget exhausted"));
                    return {};
                }));
    EXPECT_EQ(h.run("while true do end"), "error: budget exhausted");
    EXPECT_EQ(calls, 5u);
    vm_clear_hook(vm);
    EXPECT_EQ(h.run("local n = 0 for i = 1, 100 do n = n + i end print(n)"), "5050\n");
}

TEST(Limits, AbortCannotBeCaughtByPcall) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    vm_set_hook(vm, 1000, std::make_shared<VmHook>([&](LuaVm& v) -> VmResult<void> {
                    return VmError(vm_abort(v, "korvath: stop"));
                }));
    EXPECT_EQ(h.run("print(pcall(function() while true do end end)) print('after')"), "error: korvath: stop");
    vm_clear_hook(vm);
    EXPECT_EQ(h.run("print('next call runs')"), "next call runs\n");
}

TEST(Limits, HookCountsInstructionsOfTheReference) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    uint64_t calls = 0;
    vm_set_hook(vm, 1, std::make_shared<VmHook>([&](LuaVm&) -> VmResult<void> {
                    ++calls;
                    return {};
                }));
    EXPECT_EQ(h.run("local a = 1 local b = a + 1"), "");
    // LoadK, Add, Return: three counted instructions.
    EXPECT_EQ(calls, 3u);
}

// Where the hook fires: with a small interval, the counter left over after each call pins the
// checkpoint that made it due (forward jumps add, calls, backward jumps and returns tick).
TEST(Limits, HookFiresAtTheSameCheckpoints) {
    struct Case {
        const char* source;
        uint64_t interval;
        const char* leftovers;
    };
    const Case cases[] = {
        {"local x = 0 if x == 1 then x = 2 end", 1, "2 1 0 / 0"},
        {"local function f(a) if a then return a end return 0 end local s = 0 "
         "for i = 1, 5 do s = s + f(i) + f(nil) end",
         4, "4 0 1 1 0 1 3 2 0 1 1 0 1 3 2 0 1 1 0 / 3"},
        {"local t = {1, 2, 3} local s = 0 for k, v in pairs(t) do s = s + v end", 3, "6 3 0 0 0 0 0 / 0"},
        {"local i = 0 while i < 10 do i = i + 1 end", 4, "0 2 1 0 2 1 0 1 / 1"},
        {"local s = 0 for i = 1, 4 do s = s + i end", 3, "4 1 0 1 1 / 1"},
        {"local mt = {__add = function(a, b) return 1 end} local t = setmetatable({}, mt) local s = 0 "
         "for i = 1, 6 do s = s + (t + i) end",
         5, "2 4 1 1 1 1 1 1 0 / 0"},
        {"local s = '' for i = 1, 5 do s = tostring(i) end", 3, "4 1 1 0 0 2 1 1 0 0 0 / 0"},
        {"local function g(n) if n == 0 then return 0 end return g(n - 1) end "
         "for i = 1, 3 do local f = function() return i end g(3) f() end",
         4, "3 3 3 3 3 2 0 3 3 3 3 2 0 3 3 3 3 2 0 1 / 1"},
        {"local function it(s, c) if c < 4 then return c + 1 end end for v in it, nil, 0 do end", 2, "6 4 2 0 0 1 1 2 0 0 1 1 1 1 / 1"},
        {"local function f(...) local a, b return a end for i = 1, 4 do f(1, 2) end", 3, "4 1 2 0 2 0 2 0 2 0 / 2"},
        {"local s = 0 for i = 1, 1000 do if i > 500 then s = s + 1 end end", 97, "0 1 0 1 0 1 0 1 0 1 0 2 1 0 2 1 0 2 1 0 2 1 0 2 1 / 83"},
        {"local t = {} for i = 1, 30 do t[i] = {i} end local s = 0 for k, v in pairs(t) do s = s + v[1] end", 11,
         "1 0 4 3 2 1 0 4 3 2 1 0 4 7 3 0 1 2 3 0 1 2 3 0 1 / 9"},
    };
    for (const Case& c : cases) {
        ScriptHost h;
        LuaVm& vm = h.vm();
        std::string seen;
        vm_set_hook(vm, c.interval, std::make_shared<VmHook>([&](LuaVm& v) -> VmResult<void> {
                        seen += std::to_string(v.hook_counter) + " ";
                        return {};
                    }));
        EXPECT_EQ(h.run(c.source), "") << c.source;
        EXPECT_EQ(seen + "/ " + std::to_string(vm.hook_counter), c.leftovers) << c.source;
    }
}

TEST(Limits, HostileSourcesFailCleanly) {
    ScriptHost h;
    std::string nest(100000, '(');
    EXPECT_NE(h.compile_error("x = " + nest).find("too many syntax levels"), std::string::npos);
    std::string blocks;
    for (int i = 0; i < 300; ++i) blocks += "do ";
    EXPECT_NE(h.compile_error(blocks).find("too many syntax levels"), std::string::npos);
    std::string funcs;
    for (int i = 0; i < 300; ++i) funcs += "function f() ";
    EXPECT_NE(h.compile_error(funcs).find("too many syntax levels"), std::string::npos);
    std::string tables(100000, '{');
    EXPECT_NE(h.compile_error("x = " + tables).find("too many syntax levels"), std::string::npos);
    std::string longstr = "x = '" + std::string(1 << 20, 'a') + "' print(#x == nil)";
    EXPECT_EQ(h.compile_error("x = [[" + std::string(1 << 20, 'b') + "]]"), "");
    EXPECT_EQ(h.compile_error("x = 1e999999999999"), "");
    std::string many_constants = "local t = {";
    for (int i = 0; i < 70000; ++i) many_constants += std::to_string(i) + ".5,";
    many_constants += "}";
    EXPECT_EQ(h.compile_error(many_constants), "");
    std::string expr = "local x = 1";
    for (int i = 0; i < 20000; ++i) expr += " + 1";
    EXPECT_EQ(h.compile_error(expr), "");
    EXPECT_EQ(h.run(expr + " print(x)"), "20001\n");
}

TEST(Limits, RegistersRunOut) {
    ScriptHost h;
    std::string call = "f(";
    for (int i = 0; i < 300; ++i) call += (i ? ",1" : "1");
    call += ")";
    EXPECT_EQ(h.compile_error(call).substr(0, 43), "test:1: function or expression too complex ");
}

}  // namespace
