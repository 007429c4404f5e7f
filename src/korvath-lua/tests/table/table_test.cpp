#include <gtest/gtest.h>

#include <cmath>

#include "korvath/lua/heap.hpp"
#include "korvath/lua/table.hpp"

using namespace korvath::lua;

namespace {

VmValue num(double d) { return vm_number(d); }

TEST(Table, FillingInOrderKeepsKeysInTheArrayPart) {
    VmTable t = table_new(0, 0);
    std::vector<uint32_t> sizes;
    for (int i = 1; i <= 40; ++i) {
        ASSERT_FALSE(table_set(t, num(i), num(i * 10)).has_value());
        sizes.push_back(t.array_size());
    }
    EXPECT_EQ(t.array_size(), 64u);
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(table_get(t, num(i)).as_number(), i * 10);
    EXPECT_EQ(table_length(t), 40u);
}

TEST(Table, KeysOfDifferentKindsAndTheirErrors) {
    VmHeap heap;
    VmTable t = table_new(0, 0);
    VmValue s = heap_intern_value(heap, "1");
    table_set(t, num(1.5), num(1));
    table_set(t, s, num(2));
    table_set(t, num(0), num(3));
    EXPECT_EQ(table_get(t, num(-0.0)).as_number(), 3);
    EXPECT_EQ(table_get(t, num(1.5)).as_number(), 1);
    EXPECT_EQ(table_get(t, s).as_number(), 2);
    EXPECT_TRUE(table_get(t, num(1)).is_nil());
    EXPECT_EQ(table_set(t, kNil, num(1)), TableSetError::Nil);
    EXPECT_EQ(table_set(t, vm_number(std::nan("")), num(1)), TableSetError::NaN);
}

TEST(Table, LengthIsABorder) {
    VmTable a = table_new(4, 0);
    a.array = {num(1), num(2), kNil, kNil};
    EXPECT_EQ(table_length(a), 2u);
    a.array = {num(1), num(2), kNil, num(4)};
    EXPECT_EQ(table_length(a), 4u);
}

TEST(Table, NextWalksArrayThenNodesAndSkipsNilValues) {
    VmHeap heap;
    VmTable t = table_new(0, 0);
    VmValue x = heap_intern_value(heap, "x"), y = heap_intern_value(heap, "y");
    table_set(t, num(1), num(1));
    table_set(t, num(2), num(2));
    table_set(t, x, num(3));
    table_set(t, y, num(4));
    table_set(t, x, kNil);
    std::vector<VmValue> keys;
    VmValue k = kNil;
    for (;;) {
        auto r = table_next(t, k);
        if (r.kind != TableNextResult::Pair) { EXPECT_EQ(r.kind, TableNextResult::End); break; }
        keys.push_back(r.key);
        k = r.key;
    }
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].as_number(), 1);
    EXPECT_EQ(keys[1].as_number(), 2);
    EXPECT_EQ(keys[2], y);
    EXPECT_EQ(table_next(t, heap_intern_value(heap, "zz")).kind, TableNextResult::InvalidKey);
}

TEST(Heap, InterningAndInlineStrings) {
    VmHeap heap;
    StrRef a = heap_intern(heap, "hello");
    EXPECT_EQ(heap_intern(heap, "hello"), a);
    EXPECT_EQ(heap_intern(heap, "").hash, 0u);
    std::string s22(22, 'a'), s23(23, 'a');
    StrRef r22 = heap_intern(heap, s22), r23 = heap_intern(heap, s23);
    EXPECT_FALSE(heap.strings.at(r22.id).text.is_heap());
    EXPECT_TRUE(heap.strings.at(r23.id).text.is_heap());
    EXPECT_EQ(heap.str(r23.id), s23);
    for (int i = 0; i < 100; ++i) heap_intern(heap, "s" + std::to_string(i));
    EXPECT_EQ(heap.str(heap_intern(heap, "s42").id), "s42");
    EXPECT_GE(heap.intern_index.size(), 256u);
}

TEST(Heap, PoolResize) {
    PoolStats p;
    pool_tally(p, 2);
    PoolState s = pool_resize(p, {1, 2}, 70);
    EXPECT_EQ(s.kind, 1);
    EXPECT_EQ(s.klass, 3);
    EXPECT_EQ(p.counts[2], 0u);
    EXPECT_EQ(p.counts[3], 1u);
    s = pool_resize(p, s, 300);
    EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(s.klass, 5);
}

}  // namespace

namespace {

TEST(Table, AssigningOverADeadKeyMakesALiveNode) {
    VmHeap heap;
    VmTable t = table_new(0, 2);
    VmValue obj = vm_table_value(12345);
    table_set(t, obj, num(1));
    table_set(t, obj, kNil);
    SlotRef s = table_find_slot(t, obj);
    ASSERT_EQ(s.kind, SlotRef::Hash);
    t.nodes[s.index].dead_key = 1;  // as the collector marks it
    ASSERT_FALSE(table_set(t, obj, num(2)).has_value());
    EXPECT_EQ(table_get(t, obj).as_number(), 2);
    EXPECT_EQ(t.nodes[table_find_slot(t, obj).index].dead_key, 0);
}

TEST(Table, RehashOrderAndArrayMigration) {
    VmTable t = table_new(0, 0);
    // Keys 1..4 inserted from the hash side end up in the array part after a rehash.
    for (int i = 4; i >= 1; --i) table_set(t, num(i), num(i));
    table_set(t, num(100), num(100));
    EXPECT_GE(t.array_size(), 4u);
    EXPECT_EQ(table_length(t), 4u);
    int n = 0;
    VmValue k = kNil;
    for (;;) {
        auto r = table_next(t, k);
        if (r.kind != TableNextResult::Pair) break;
        if (n < 4) {
            EXPECT_EQ(r.key.as_number(), n + 1);  // the array part first, ascending
        }
        k = r.key;
        ++n;
    }
    EXPECT_EQ(n, 5);
}

}  // namespace
