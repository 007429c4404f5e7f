#pragma once
// A generational slot table: records live in slots; a handle names a record while its index is
// inside the table, the slot is occupied and the slot's generation equals the handle's. Freeing
// a slot raises its generation, so handles of the freed record never name its successor.

#include <cstdint>
#include <optional>
#include <vector>

namespace korvath::ui {

template <typename Record, typename Handle>
class SlotTable {
public:
    struct Slot {
        uint32_t generation = 0;
        std::optional<Record> record;  // none: the slot is free
    };

    // Takes a free slot (keeping its generation) or appends one.
    Handle insert(Record record) {
        if (!free_.empty()) {
            const uint32_t index = free_.back();
            free_.pop_back();
            Slot& slot = slots_[index];
            slot.record.emplace(std::move(record));
            return Handle{index, slot.generation};
        }
        slots_.push_back(Slot{0, std::move(record)});
        return Handle{uint32_t(slots_.size() - 1), 0};
    }

    bool live(Handle h) const { return get(h) != nullptr; }

    const Record* get(Handle h) const {
        if (h.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[h.index];
        return slot.record && slot.generation == h.generation ? &*slot.record : nullptr;
    }
    Record* get(Handle h) {
        return const_cast<Record*>(static_cast<const SlotTable*>(this)->get(h));
    }

    // Frees the slot of a live handle; false for a handle that names nothing.
    bool remove(Handle h) {
        if (!live(h)) return false;
        Slot& slot = slots_[h.index];
        slot.record.reset();
        ++slot.generation;
        free_.push_back(h.index);
        return true;
    }

    // Calls f(record) for every live record, in index order.
    template <typename F>
    void for_each_live(F f) {
        for (Slot& slot : slots_) {
            if (slot.record) f(*slot.record);
        }
    }

    // Slots, free ones included, in index order.
    const std::vector<Slot>& slots() const { return slots_; }
    size_t live_count() const { return slots_.size() - free_.size(); }

private:
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace korvath::ui
