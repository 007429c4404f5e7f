#pragma once
// Per-type component storage: a sparse set. `sparse` maps an entity index to the slot in the
// packed arrays (entities, values, ticks); the packed arrays have no holes, so a query walks
// them straight through. Components are added and removed through the World (which keeps
// each entity's set of types); queries read and write values in place.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "korvath/platform/entity.hpp"
#include "korvath/platform/message_store.hpp"
#include "korvath/platform/tick.hpp"
#include "korvath/platform/type_info.hpp"

namespace korvath::platform {

class World;

// Component hooks, run by the world with exclusive access, in this order:
//   on_replace: before a value is overwritten or removed (the old value still there);
//   on_add:     after the component is added to an entity that lacked it;
//   on_insert:  after every insertion, a replacement too;
//   on_remove:  before the component is removed or its entity despawned (after on_replace).
struct ComponentHooks {
    std::function<void(World&, Entity)> on_add, on_insert, on_replace, on_remove;
    bool any() const { return on_add || on_insert || on_replace || on_remove; }
};

class StorageBase {
public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    StorageBase(std::string_view name, TypeIndex type) : name_(name), type_(type) {}
    virtual ~StorageBase() = default;

    std::string_view name() const { return name_; }
    TypeIndex type() const { return type_; }
    std::size_t size() const { return entities_.size(); }
    const std::vector<Entity>& entities() const { return entities_; }

    // The packed slot of a live entity, kNone when it has no value here.
    std::uint32_t slot(Entity e) const {
        if (e.index >= sparse_.size()) return kNone;
        std::uint32_t s = sparse_[e.index];
        if (s == kNone || entities_[s].generation != e.generation) return kNone;
        return s;
    }
    // As slot(), trusting the generation (the caller found the entity in another storage).
    std::uint32_t slot_of_index(std::uint32_t index) const {
        return index < sparse_.size() ? sparse_[index] : kNone;
    }
    bool contains(Entity e) const { return slot(e) != kNone; }

    Tick* added_ticks() { return added_.data(); }
    Tick* changed_ticks() { return changed_.data(); }

    virtual bool erase(Entity e) = 0;

    ComponentHooks hooks;
    bool hooks_enabled = false;  // set when someone asked for the hooks

    // Removal notices: once a reader asked for them, every removal of this component (by
    // remove, replacement does not count, or despawn) is noted for two frames.
    void track_removals() { track_removals_ = true; }
    const Messages<Entity>& removed() const { return removed_; }
    void update_removed() {
        if (track_removals_) removed_.update();
    }
    void check_ticks(Tick now) {
        for (auto& t : added_) t.check(now);
        for (auto& t : changed_) t.check(now);
    }

protected:
    std::uint32_t push_slot(Entity e, Tick now) {
        if (e.index >= sparse_.size()) sparse_.resize(std::size_t(e.index) + 1, kNone);
        auto s = std::uint32_t(entities_.size());
        sparse_[e.index] = s;
        entities_.push_back(e);
        added_.push_back(now);
        changed_.push_back(now);
        return s;
    }
    // Moves the last slot into s.
    void pop_slot(std::uint32_t s) {
        if (track_removals_) removed_.write(entities_[s]);
        std::uint32_t last = std::uint32_t(entities_.size() - 1);
        sparse_[entities_[s].index] = kNone;
        if (s != last) {
            entities_[s] = entities_[last];
            added_[s] = added_[last];
            changed_[s] = changed_[last];
            sparse_[entities_[s].index] = s;
        }
        entities_.pop_back();
        added_.pop_back();
        changed_.pop_back();
    }

    std::string_view name_;
    TypeIndex type_;
    std::vector<std::uint32_t> sparse_;
    std::vector<Entity> entities_;
    std::vector<Tick> added_;
    std::vector<Tick> changed_;
    bool track_removals_ = false;
    Messages<Entity> removed_;
};

template <typename T>
class Storage final : public StorageBase {
public:
    Storage() : StorageBase(type_name<T>(), type_index<T>()) {}

    T* get(Entity e) {
        auto s = slot(e);
        return s == kNone ? nullptr : &values_[s];
    }
    T* values() { return values_.data(); }

    // Inserts or replaces; a replacement counts as a change, not as an addition. `added`
    // tells which it was.
    T& insert(Entity e, T&& value, Tick now, bool* added = nullptr) {
        auto s = slot(e);
        if (s != kNone) {
            values_[s] = std::move(value);
            changed_[s] = now;
            if (added) *added = false;
            return values_[s];
        }
        push_slot(e, now);
        values_.push_back(std::move(value));
        if (added) *added = true;
        return values_.back();
    }

    std::optional<T> take(Entity e) {
        auto s = slot(e);
        if (s == kNone) return std::nullopt;
        std::optional<T> out(std::move(values_[s]));
        remove_slot(s);
        return out;
    }
    bool erase(Entity e) override {
        auto s = slot(e);
        if (s == kNone) return false;
        remove_slot(s);
        return true;
    }

private:
    void remove_slot(std::uint32_t s) {
        std::uint32_t last = std::uint32_t(values_.size() - 1);
        if (s != last) values_[s] = std::move(values_[last]);
        values_.pop_back();
        pop_slot(s);
    }

    std::vector<T> values_;
};

}  // namespace korvath::platform
