// Calls that move thousands of values at once (results of a native, open argument lists,
// vararg tables, returns through script frames, protected calls): the stack grows under them
// and collections run in between, and the instruction after them must still see exactly
// those values.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "korvath/lua/stdlib/libraries.hpp"
#include "support/script_harness.hpp"

namespace korvath::lua {
namespace {

// many(n): the numbers 1 .. n.
VmResult<uint32_t> many(LuaVm& vm, uint32_t nargs) {
    const auto n = static_cast<uint32_t>(vm_native_args(vm, nargs)[0].as_number());
    for (uint32_t i = 1; i <= n; ++i) vm_push(vm, vm_number(i));
    return n;
}

// count(...): its argument count and its last argument.
VmResult<uint32_t> count(LuaVm& vm, uint32_t nargs) {
    const VmValue last = nargs > 0 ? vm_native_args(vm, nargs)[nargs - 1] : kNil;
    vm_push(vm, vm_number(nargs));
    vm_push(vm, last);
    return 2;
}

// boom(...): pushes all its arguments again, then fails.
VmResult<uint32_t> boom(LuaVm& vm, uint32_t nargs) {
    for (uint32_t i = 0; i < nargs; ++i) vm_push(vm, vm_native_args(vm, nargs)[i]);
    return vm_raise_error(vm, 1, "boom");
}

enum class Gc { Paced, AtEveryCheckpoint };

std::unique_ptr<LuaVm> many_state(Gc gc) {
    auto vm = new_standard_state();
    vm_set_global_raw(*vm, "many", vm_new_native_function(*vm, &many, "many"));
    vm_set_global_raw(*vm, "count", vm_new_native_function(*vm, &count, "count"));
    vm_set_global_raw(*vm, "boom", vm_new_native_function(*vm, &boom, "boom"));
    if (gc == Gc::AtEveryCheckpoint) {
        // The instrumented loop, a collection (which may shrink the stack) at every checkpoint,
        // and one more at the next allocation check.
        vm_set_hook(*vm, 1, std::make_shared<VmHook>([](LuaVm& v) -> VmResult<void> {
                        vm_collect_garbage(v);
                        v.gc_requested = 1;
                        return {};
                    }));
    }
    return vm;
}

// The reported fault: the constructor stores all 7000 results and the next call gets exactly
// its own argument. Small counts never started a collection between the call and the store;
// the stack growth of the large ones does.
TEST(ManyResults, ConstructorOverManyResultsLeavesTheNextCallIntact) {
    for (int n : {100, 4096, 7000, 70000}) {
        auto vm = many_state(Gc::Paced);
        const std::string src = "local t = {many(" + std::to_string(n) +
                                ")} out(table.getn(t)) out(type(t), table.getn(t), t[1], t[" + std::to_string(n) + "])";
        const std::string want = std::to_string(n) + "\ntable\t" + std::to_string(n) + "\t1\t" + std::to_string(n) + "\n";
        EXPECT_EQ(testing::run_in(*vm, src), want) << n;
    }
}

struct Case {
    const char* name;
    const char* source;
    const char* expected;
};

const Case kCases[] = {
    {"into a native's arguments", "out(count(many(7000))) out(count(1))", "7000\t7000\n1\t1\n"},
    {"into a script function's fixed parameters",
     "local function f(a, b, c) return c, b, a end out(f(many(7000))) out(f(1))", "3\t2\t1\nnil\tnil\t1\n"},
    {"into a vararg table",
     "local function f(x, ...) return x, arg.n, arg[6999] end out(f(many(7000))) out(f(5))", "1\t6999\t7000\n5\t0\tnil\n"},
    {"into a call through __call",
     "local o = setmetatable({}, {__call = function(self, ...) return arg.n, arg[7000] end})"
     " out(o(many(7000))) out(o())",
     "7000\t7000\n0\tnil\n"},
    {"into a method call", "local o = {m = function(self, ...) return arg.n end} out(o:m(many(7000)))", "7000\n"},
    {"into a tail call",
     "local function g(...) return arg.n end local function f() return g(many(7000)) end out(f()) out(g(1))",
     "7000\n1\n"},
    {"returned through tail calls",
     "local function f(k) if k == 0 then return many(7000) end return f(k - 1) end"
     " local t = {f(3)} out(table.getn(t), t[7000]) out(f(0) + 0)",
     "7000\t7000\n1\n"},
    {"returned after fixed values",
     "local function f() return 0, many(7000) end local function g() return f() end"
     " local t = {g()} out(table.getn(t), t[1], t[7001]) out(count(g()))",
     "7001\t0\t7000\n7001\t7000\n"},
    {"returned by a vararg function",
     "local function f(...) return unpack(arg) end local t = {f(many(2000))} out(table.getn(t), t[2000])",
     "2000\t2000\n"},
    {"cut to a fixed count",
     "local a, b, c = many(7000) out(a, b, c) local x = many(7000) out(x)"
     " local function f() return 0, many(7000) end local d, e, g = f() out(d, e, g)",
     "1\t2\t3\n1\n0\t1\t2\n"},
    {"after list items of the constructor",
     "local t = loadstring('return {' .. string.rep('0, ', 60) .. 'many(7000)}')()"
     " out(table.getn(t), t[60], t[61], t[7060])",
     "7060\t0\t1\t7000\n"},
    {"cut by a later record field", "local t = {many(7000), x = 2} out(table.getn(t), t.x)", "1\t2\n"},
    {"as a table concatenation", "out(string.len(table.concat({many(7000)}, ',')))", "33892\n"},
    {"through pcall",
     "local t = {pcall(many, 7000)} out(table.getn(t), t[1], t[7001]) out(pcall(count, many(7000)))",
     "7001\ttrue\t7000\ntrue\t7000\t7000\n"},
    {"through a nested pcall",
     "local t = {pcall(pcall, many, 7000)} out(table.getn(t), t[2], t[7002])", "7002\ttrue\t7000\n"},
    {"error after the stack grew",
     "local ok, e = pcall(function() local t = {many(7000)} error('late') end) out(ok, e) out(count(1, 2))",
     "false\tt:1: late\n2\t2\n"},
    {"error from a native holding many values",
     "out(pcall(boom, many(7000))) out(count(1, 2)) local t = {many(7000)} out(table.getn(t))",
     "false\tboom\n2\t2\n7000\n"},
    {"error handler after the stack grew",
     "out(xpcall(function() local t = {many(7000)} return t .. 1 end, function(m) return 'caught' end))"
     " out(count(1))",
     "false\tcaught\n1\t1\n"},
    {"unpack at its limit",
     "local t = {} for i = 1, 2047 do t[i] = i end local u = {unpack(t)} out(table.getn(u), u[2047])"
     " t[2048] = 2048 out(pcall(unpack, t)) out(pcall(unpack, {n = 2 ^ 31 - 1})) out(count(unpack({1, 2, 3})))",
     "2047\t2047\nfalse\tstack overflow (table too big to unpack)\n"
     "false\tstack overflow (table too big to unpack)\n3\t3\n"},
    {"generic for over an iterator returning many values",
     "local n = 0 for a, b in function(s, c) if c == nil then return many(7000) end end do n = n + a + b end"
     " out(n)",
     "3\n"},
    {"an __index function returning many values",
     "local o = setmetatable({}, {__index = function() return many(7000) end}) out(o.x, count(o.y))", "1\t1\t1\n"},
};

class ManyValues : public ::testing::TestWithParam<Gc> {};

TEST_P(ManyValues, ReachTheirConsumerIntact) {
    for (const Case& c : kCases) {
        auto vm = many_state(GetParam());
        EXPECT_EQ(testing::run_in(*vm, c.source), c.expected) << c.name;
        // The state is still sound for a small call afterwards.
        EXPECT_EQ(testing::run_in(*vm, "out(count(1, 2, 3))"), "3\t3\n") << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Gc, ManyValues, ::testing::Values(Gc::Paced, Gc::AtEveryCheckpoint),
                         [](const ::testing::TestParamInfo<Gc>& i) {
                             return i.param == Gc::Paced ? std::string("Paced") : std::string("AtEveryCheckpoint");
                         });

// The deepest script recursion fails, and the stack it grew serves the next calls (paced only:
// a collection at each of its thousands of checkpoints would take long).
TEST(ManyResults, CallRecordOverflowLeavesASoundStack) {
    auto vm = many_state(Gc::Paced);
    EXPECT_EQ(testing::run_in(*vm, "local function f(n) return 1 + f(n + 1) end out(pcall(f, 1))"
                                   " local t = {many(7000)} out(table.getn(t), count(f ~= nil, 2))"),
              "false\tt:1: stack overflow\n7000\t2\t2\n");
}

// A host call collects all the results of a script that returns many values.
TEST(ManyResults, HostCallCollectsAllResults) {
    auto vm = many_state(Gc::Paced);
    auto f = vm_load(*vm, "local function g() return many(7000) end return 0, g()", "=t");
    ASSERT_TRUE(f.has_value());
    const uint64_t top = vm->top;
    auto r = vm_call_collect(*vm, *f, {}, -1);
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->size(), 7001u);
    EXPECT_EQ((*r)[0].as_number(), 0.0);
    EXPECT_EQ((*r)[7000].as_number(), 7000.0);
    EXPECT_EQ(vm->top, top);
    EXPECT_TRUE(vm->calls.empty());
}

}  // namespace
}  // namespace korvath::lua
