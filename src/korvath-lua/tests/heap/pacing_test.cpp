// Lua 5.0 memory accounting: emulated string table, shared buffer, prototype blocks, the next
// threshold from the pools, and chunk owners.

#include <gtest/gtest.h>

#include "vm/vm_state.hpp"

using namespace korvath::lua;

namespace {

TEST(Pacing, EmulatedStringTableAndBuffer) {
    VmHeap h;
    uint64_t live = h.strings.high;  // "not enough memory"
    EXPECT_EQ(h.strtab_size, 32u);
    for (uint64_t i = live; i < 33; ++i) heap_intern(h, "s" + std::to_string(i));
    uint64_t before = h.bytes_in_use;
    EXPECT_EQ(h.strtab_size, 64u);
    heap_account_buffer(h, 10);
    EXPECT_EQ(h.buffer_size, 32u);
    heap_account_buffer(h, 100);
    EXPECT_EQ(h.buffer_size, 100u);
    EXPECT_EQ(h.bytes_in_use, before + 100);
}

TEST(Pacing, NextThresholdFromThePools) {
    VmHeap h;
    h.bytes_in_use = 100000;
    h.threshold = 120000;
    heap_set_next_threshold(h);
    // Little room in the pools decides: at least a quarter of the bytes in use is added.
    EXPECT_GE(h.threshold, 100000u + 25000u);
    EXPECT_EQ(h.trigger, h.threshold);
    h.bytes_in_use = 200000;
    h.threshold = 120000;
    heap_set_next_threshold(h);
    EXPECT_GE(h.threshold, 250000u);
}

TEST(Pacing, ChunkOwnersAreRegisteredOnceAndReused) {
    auto vm = vm_new();
    uint32_t a = heap_register_chunk(vm->heap, "@a.lua");
    EXPECT_EQ(heap_register_chunk(vm->heap, "@a.lua"), a);
    EXPECT_NE(heap_register_chunk(vm->heap, "@b.lua"), a);
    EXPECT_EQ(*vm->heap.chunks.names[0], "=[host]");
    auto f = vm_load(*vm, "local t = {} return t", "=owned");
    ASSERT_TRUE(f);
    EXPECT_EQ(vm->heap.chunks.names[vm->heap.function(*f).proto->owner_id]->c_str(), std::string("=owned"));
}

TEST(Pacing, CollectionRecomputesTheAccountedBytes) {
    auto vm = vm_new();
    auto f = vm_load(*vm, "x = {} for i = 1, 1000 do x[i] = {} end", "=alloc");
    ASSERT_TRUE(f);
    vm_push(*vm, *f);
    ASSERT_FALSE(vm_pcall(*vm, vm->top - 1, 0, 0).failed);
    vm_collect_garbage(*vm);
    uint64_t with = vm->heap.bytes_in_use;
    vm_raw_set_global(*vm, "x", kNil);
    vm_collect_garbage(*vm);
    // 1001 tables went away: 1000 of 32 bytes and one of 32 + 16 x 1024.
    EXPECT_GE(with - vm->heap.bytes_in_use, 1000u * 32 + 16 * 1024);
}

}  // namespace
