// The collector: reachability, weak tables, dead keys, arena shrinking and accounting.

#include <gtest/gtest.h>

#include <limits>

#include "support/script_harness.hpp"

using namespace korvath::lua;
using korvath::lua::testing::ScriptHost;

namespace {

TEST(Collector, WeakTables) {
    ScriptHost h;
    EXPECT_EQ(h.run(R"(
        local wk = setmetatable({}, {__mode = "k"})
        local wv = setmetatable({}, {__mode = "v"})
        local wkv = setmetatable({}, {__mode = "kv"})
        local strong = setmetatable({}, {__mode = 1})
        local keep = {}
        wk[{}] = 1; wk[keep] = 2; wk["s"] = 3; wk[7] = 4
        wv[1] = {}; wv[2] = keep; wv.x = {}; wv.y = "str"
        wkv[{}] = "a"; wkv.z = {}
        strong[{}] = 1
        collectgarbage()
        local n = 0 for k, v in pairs(wk) do n = n + 1 end
        print(n, wk[keep], wk.s, wk[7])
        print(wv[1], wv[2] == keep, wv.x, wv.y)
        n = 0 for k, v in pairs(wkv) do n = n + 1 end
        print(n)
        n = 0 for k, v in pairs(strong) do n = n + 1 end
        print(n)
    )"),
              "3\t2\t3\t4\nnil\ttrue\tnil\tstr\n0\n1\n");
}

TEST(Collector, FreesGarbageAndShrinksArenas) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    vm_collect_garbage(vm);
    uint64_t base_bytes = vm.heap.bytes_in_use;
    EXPECT_EQ(h.run("local t = {} for i = 1, 10000 do t[i] = {i} end t = nil collectgarbage()"), "");
    EXPECT_EQ(vm.heap.tables.capacity(), 64u);
    vm_collect_garbage(vm);
    EXPECT_LE(vm.heap.bytes_in_use, base_bytes + 4096);
    // The memory error text survives every collection.
    EXPECT_EQ(vm.heap.str(vm.heap.memory_error.id), "not enough memory");
}

TEST(Collector, KeepsEverythingReachable) {
    ScriptHost h;
    EXPECT_EQ(h.run(R"(
        local function mk(n) local t = {n = n} return function() return t.n end end
        local fs = {}
        for i = 1, 200 do fs[i] = mk(i) collectgarbage() end
        local s = 0 for i = 1, 200 do s = s + fs[i]() end
        print(s)
        local names = {}
        for i = 1, 1000 do names["k" .. i] = i end
        collectgarbage()
        print(names.k1, names.k1000)
    )"),
              "20100\n1\t1000\n");
}

TEST(Collector, RunsByItselfUnderAllocation) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    uint64_t before = vm.heap.collections;
    EXPECT_EQ(h.run("for i = 1, 200000 do local t = {i, tostring(i)} end print('ok')"), "ok\n");
    EXPECT_GT(vm.heap.collections, before);
    EXPECT_LT(vm.heap.tables.capacity(), 200000u);
}

TEST(Collector, DeadFunctionValueCallsTheStub) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    auto fn = vm_load(vm, "return 1", "=x");
    ASSERT_TRUE(fn);
    VmValue stale = *fn;
    vm_collect_garbage(vm);  // nothing holds the closure
    vm_push(vm, stale);
    PcallResult r = vm_pcall(vm, vm.top - 1, 0, -1);
    ASSERT_TRUE(r.failed);
    EXPECT_EQ(vm_display_text(vm, r.error), "attempt to call a dead function");
}

TEST(Collector, HostReferencesPinValues) {
    ScriptHost h;
    LuaVm& vm = h.vm();
    uint32_t t = vm_new_table(vm, 0, 0);
    uint32_t slot = ref_table_insert(*vm.refs, vm_table_value(t));
    uint64_t gen = ref_table_generation(*vm.refs, slot);
    vm_table_raw_set(vm, t, vm_intern(vm, "k"), vm_number(5));
    vm_collect_garbage(vm);
    ASSERT_TRUE(ref_table_get(*vm.refs, slot, gen).has_value());
    EXPECT_EQ(vm_table_raw_get(vm, t, vm_intern(vm, "k")).as_number(), 5);
    ref_table_release(*vm.refs, slot);
    EXPECT_FALSE(ref_table_get(*vm.refs, slot, gen).has_value());
    uint32_t again = ref_table_insert(*vm.refs, kTrue);
    EXPECT_EQ(again, slot);
    EXPECT_GT(ref_table_generation(*vm.refs, again), gen);
}

}  // namespace

namespace {

TEST(Values, WordsAndDebugForms) {
    EXPECT_EQ(vm_value_debug(kNil), "Nil");
    EXPECT_EQ(vm_value_debug(kTrue), "Bool(true)");
    EXPECT_EQ(kTrue.bits, 0xFFFC800000000001ull);
    EXPECT_EQ(vm_value_debug(vm_number(1.5)), "Num(1.5)");
    EXPECT_TRUE(VmValue{kQuietNaN}.is_number());
    EXPECT_EQ(vm_number(-std::numeric_limits<double>::quiet_NaN()).bits, 0xFFF8000000000000ull);
    EXPECT_EQ(vm_value_debug(vm_string_value(3, 77)), "Str(StrRef { id: 3, hash: 77 })");
    EXPECT_EQ(vm_value_debug(vm_table_value(2)), "Table(TableRef(2))");
    EXPECT_EQ(vm_light_value(0x0000800000001000ull).light_payload(), 0x1000u);  // bit 47 is lost
    EXPECT_TRUE(kFalse.is_falsy() && kNil.is_falsy() && vm_number(0).truthy());
}

}  // namespace

namespace {

class CountingCallable : public HostCallable {
public:
    VmResult<uint32_t> call(LuaVm&, uint32_t) override { return 0u; }
};

TEST(Collector, DeadHostClosuresGoToTheFinalizer) {
    auto vm = vm_new();
    size_t finalized = 0;
    vm->finalizer = std::make_shared<VmFinalizer>([&](LuaVm&, std::vector<VmFunction>& dead) {
        for (VmFunction& f : dead) finalized += f.host_callable ? 1 : 0;
    });
    std::weak_ptr<HostCallable> watch;
    {
        auto c = std::make_shared<CountingCallable>();
        watch = c;
        vm_new_host_closure(*vm, "?", c);
        vm_new_native_function(*vm, [](LuaVm&, uint32_t) -> VmResult<uint32_t> { return 0u; }, "plain");
    }
    vm_collect_garbage(*vm);
    EXPECT_EQ(finalized, 1u);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(vm->heap.dead_natives.empty());
}

TEST(Collector, ThresholdSettingFromScripts) {
    auto vm = vm_new();
    vm_set_gc_threshold(*vm, 4194304);
    EXPECT_EQ(vm->heap.threshold, std::numeric_limits<uint64_t>::max());
    uint64_t before = vm->heap.collections;
    vm_set_gc_threshold(*vm, 0);  // at or below the bytes in use: collects at once
    EXPECT_EQ(vm->heap.collections, before + 1);
    EXPECT_GE(vm->heap.threshold, vm->heap.bytes_in_use);
}

}  // namespace
