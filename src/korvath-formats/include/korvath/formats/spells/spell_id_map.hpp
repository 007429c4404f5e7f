#pragma once
// A flat map keyed by spell id: the values lie in one vector in insertion order, found through
// a table of positions indexed by id while the ids stay compact (Spell.dbc's ids run from 1 up
// with few gaps, so building and looking up walk memory in order), and through an
// open-addressing hash table of (id, position) slots once an id lies far past the others.
// Built once by a loader, then read-only.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace korvath::formats {

template <typename V>
class SpellIdMap {
public:
    // Room for `n` entries without growing.
    void reserve(size_t n) {
        ids_.reserve(n);
        values_.reserve(n);
    }

    // The value for `id`, or null.
    const V* find(uint32_t id) const {
        if (!hashed_) {
            if (id >= dense_.size() || dense_[id] == 0) return nullptr;
            return &values_[dense_[id] - 1];
        }
        for (size_t i = home(id);; i = (i + 1) & mask()) {
            const Slot s = slots_[i];
            if (s.position == 0) return nullptr;
            if (s.id == id) return &values_[s.position - 1];
        }
    }
    bool contains(uint32_t id) const { return find(id) != nullptr; }

    size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    // Ids and values in insertion order, position for position.
    std::span<const uint32_t> ids() const { return ids_; }
    std::span<const V> values() const { return values_; }

    // Stores `make()` under `id` unless the id is there already; a new value is made in place.
    // Returns the id's value and whether it was made.
    template <typename Make>
    std::pair<V*, bool> try_emplace_with(uint32_t id, Make&& make) {
        uint32_t& position = position_for(id);
        if (position != 0) return {&values_[position - 1], false};
        position = static_cast<uint32_t>(values_.size() + 1);
        ids_.push_back(id);
        values_.emplace_back(Made<Make>{make});
        prefetch_next_room();
        return {&values_.back(), true};
    }
    // Stores `make()` under `id`, replacing a value already there.
    template <typename Make>
    V& insert_or_assign_with(uint32_t id, Make&& make) {
        auto [value, made] = try_emplace_with(id, make);
        if (!made) *value = make();
        return *value;
    }

private:
    struct Slot {
        uint32_t id = 0;
        uint32_t position = 0;  // index in values_ plus one; 0: empty
    };
    // Converts to V by calling the maker, so that the vector builds the value where it lies.
    template <typename Make>
    struct Made {
        Make& make;
        operator V() const { return make(); }
    };

    // Ids below this bound (and below a few times the entry count) keep the dense table.
    static constexpr size_t kDenseSlack = 4096;

    // Asks the cache for the room of the next new value, which a loader writes soon after.
    void prefetch_next_room() const {
        if (values_.size() >= values_.capacity()) return;
        const char* room = reinterpret_cast<const char*>(values_.data() + values_.size());
        for (size_t at = 0; at < sizeof(V); at += 64) __builtin_prefetch(room + at, 1);
    }
    size_t mask() const { return slots_.size() - 1; }
    size_t home(uint32_t id) const {
        return static_cast<uint32_t>(id * 0x9E3779B1u) >> shift_;  // Fibonacci hashing
    }
    // Where the position of `id` is kept (0 when the id is new). The tables grow first when
    // the id needs it: the dense table while the id stays below a few slots per entry, else
    // every entry moves to the hash table for good.
    uint32_t& position_for(uint32_t id) {
        if (!hashed_) {
            if (id < dense_.size()) return dense_[id];
            const size_t bound = 4 * (values_.size() + 1) + kDenseSlack;
            if (id < bound) {
                // At least doubling (never past twice the bound), so growing stays linear.
                dense_.resize(std::min(2 * bound, std::max<size_t>(size_t{id} + 1, 2 * dense_.size())), 0);
                return dense_[id];
            }
            hashed_ = true;
            dense_ = {};
        }
        if (2 * (values_.size() + 1) > slots_.size()) rehash(std::bit_ceil(4 * (values_.size() + 1)));
        size_t i = home(id);
        while (slots_[i].position != 0 && slots_[i].id != id) i = (i + 1) & mask();
        if (slots_[i].position == 0) slots_[i].id = id;
        return slots_[i].position;
    }
    void rehash(size_t slot_count) {
        slots_.assign(slot_count, Slot{});
        shift_ = 32 - std::countr_zero(slot_count);
        for (size_t p = 0; p < ids_.size(); ++p) {
            size_t i = home(ids_[p]);
            while (slots_[i].position != 0) i = (i + 1) & mask();
            slots_[i] = Slot{ids_[p], static_cast<uint32_t>(p + 1)};
        }
    }

    std::vector<uint32_t> ids_;
    std::vector<V> values_;
    std::vector<uint32_t> dense_;  // position plus one by id (0: none) until hashed_
    std::vector<Slot> slots_;      // a power of two of them, at most half used
    int shift_ = 32;
    bool hashed_ = false;
};

}  // namespace korvath::formats
