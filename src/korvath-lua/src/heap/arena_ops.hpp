#pragma once
// Taking a slot in an arena: the free list first, else the high-water mark, doubling the
// capacity when it is reached. Every new object's mark byte is 1.

#include <type_traits>

#include "korvath/lua/heap.hpp"

namespace korvath::lua {

template <typename S>
uint32_t arena_take(Arena<S>& a, const S& empty) {
    uint32_t slot;
    if (!a.free.empty()) {
        slot = a.free.back();
        a.free.pop_back();
    } else {
        if (a.high >= a.slots.size()) {
            size_t cap = a.slots.size() * 2;
            a.slots.reserve(cap);
            // StrEntry is move-only: its empty record is built in place.
            while (a.slots.size() < cap) {
                if constexpr (std::is_copy_constructible_v<S>) a.slots.emplace_back(empty);
                else a.slots.emplace_back();
            }
            a.marks.resize(cap, 0);
            a.mask = uint32_t(cap - 1);
        }
        slot = a.high++;
    }
    a.marks[slot] = 1;
    return slot;
}

void heap_rebuild_intern_index(VmHeap& h);

}  // namespace korvath::lua
