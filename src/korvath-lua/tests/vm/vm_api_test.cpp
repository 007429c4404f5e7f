// The VM's host-facing services: state creation and accounting, calls with result counts,
// varargs, handlers with temporary globals, the stack mark, natives and the profiler.

#include <gtest/gtest.h>

#include "support/script_harness.hpp"

using namespace korvath::lua;
using korvath::lua::testing::ScriptHost;

namespace {

TEST(VmState, FreshVmLayoutAndAccounting) {
    auto vm = vm_new();
    EXPECT_EQ(vm->stack.size(), 45u);
    EXPECT_EQ(vm->call_capacity, 8u);
    EXPECT_EQ(vm->heap.threshold, 4 * vm->heap.bytes_in_use);
    vm_grow_stack(*vm, 45);
    EXPECT_EQ(vm->stack.size(), 90u);
    vm_grow_stack(*vm, 91);
    EXPECT_EQ(vm->stack.size(), 186u);
    uint32_t u1 = vm_find_upvalue(*vm, 10), u2 = vm_find_upvalue(*vm, 5);
    EXPECT_EQ(vm_find_upvalue(*vm, 10), u1);
    vm->stack[10] = vm_number(7);
    vm_close_upvalues(*vm, 8);
    EXPECT_EQ(vm->open_upvalues.size(), 1u);
    EXPECT_EQ(vm->open_upvalues[0].index, u2);
    EXPECT_EQ(VmValue{vm->heap.upvalue(u1).payload}.as_number(), 7);
}

VmResult<uint32_t> one_result(LuaVm& vm, uint32_t) {
    vm_push(vm, vm_number(42));
    return 1u;
}

TEST(VmCalls, ResultCountsAndVarargs) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    VmValue f = vm_new_native_function(vm, one_result, "one");
    auto r = vm_call_collect(vm, f, {}, 3);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 3u);
    EXPECT_EQ((*r)[0].as_number(), 42);
    EXPECT_TRUE((*r)[1].is_nil() && (*r)[2].is_nil());
    EXPECT_EQ(h.run("local function f(a, b, ...) print(a, b, arg.n, arg[1], arg[3]) end f(1, 2, 3, 4, 5) f(1)"),
              "1\t2\t3\t3\t5\n1\tnil\t0\tnil\tnil\n");
}

TEST(VmCalls, CallWithGlobalsRestoresThemEvenOnError) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    vm_raw_set_global(vm, "this", vm_number(1));
    auto ok = vm_load(vm, "seen = this .. arg1 this = 99", "=handler");
    ASSERT_TRUE(ok);
    std::pair<VmValue, VmValue> g[2] = {{vm_intern(vm, "this"), vm_intern(vm, "frame")},
                                        {vm_intern(vm, "arg1"), vm_intern(vm, "event")}};
    EXPECT_TRUE(vm_call_with_globals(vm, *ok, g));
    EXPECT_EQ(vm.str(vm_raw_get_global(vm, "seen")), "frameevent");
    EXPECT_EQ(vm_raw_get_global(vm, "this").as_number(), 1);
    EXPECT_TRUE(vm_raw_get_global(vm, "arg1").is_nil());
    auto bad = vm_load(vm, "error('inside', 0)", "=bad");
    auto r = vm_call_with_globals(vm, *bad, g);
    ASSERT_FALSE(r);
    EXPECT_EQ(vm.str(r.error()), "inside");
    EXPECT_EQ(vm_raw_get_global(vm, "this").as_number(), 1);
}

TEST(VmCalls, StackMarkClearsRegistersOfCalledFrames) {
    ScriptHost h;
    // A generic for with more expressions than variables raises the stack mark; the loop and
    // the calls made under it behave as usual.
    EXPECT_EQ(h.run("local function it(s, c) if c < 3 then return c + 1 end end "
                    "local function g(a) local x return x end "
                    "for i in it, nil, 0, 'extra' do print(i, g(i)) end"),
              "1\tnil\n2\tnil\n3\tnil\n");
}

TEST(VmCalls, ProfilerChargesOwners) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    vm_set_profiler(vm, std::make_unique<Profiler>());
    EXPECT_EQ(h.run("local s = 0 for i = 1, 100000 do s = s + i end print(s)", "=profiled"), "5000050000\n");
    uint64_t total = 0;
    for (uint64_t n : vm.profiler->nanos) total += n;
    EXPECT_GT(total, 0u);
    EXPECT_EQ(vm.profiler->last_nsec, 0xFFFFFFFFu);
}

}  // namespace
