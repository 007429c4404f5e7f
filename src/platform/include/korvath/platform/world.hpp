#pragma once
// The world: entities, their components (one sparse set per type), resources (one value per
// type, optionally bound to the main thread) and the change tick. Observers, registered
// one-shot systems and schedules live here too; their operations are declared below and
// defined with their own headers (observer.hpp, one_shot.hpp, schedule.hpp).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <map>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "korvath/platform/entity.hpp"
#include "korvath/platform/fatal.hpp"
#include "korvath/platform/storage.hpp"
#include "korvath/platform/tick.hpp"
#include "korvath/platform/type_info.hpp"

namespace korvath::platform {

class Label;
class CommandQueue;
namespace detail {
struct ObserverRegistry;
struct SystemRegistry;
}  // namespace detail

struct ResourceSlot {
    void* value = nullptr;
    void (*destroy)(void*) = nullptr;
    ComponentTicks ticks;
    bool non_send = false;
    std::string_view name;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    std::uint32_t id() const { return id_; }
    std::thread::id main_thread() const { return main_thread_; }

    // ---- entities ------------------------------------------------------------------------
    Entity spawn_empty();
    template <typename... C>
    Entity spawn(C&&... components) {
        Entity e = spawn_empty();
        (insert(e, std::forward<C>(components)), ...);
        return e;
    }
    // Hands out an entity id while systems run in parallel; the entity becomes alive (with no
    // components) at the next flush_reserved(), which every command flush does first.
    Entity reserve_entity();
    void flush_reserved();
    bool is_alive(Entity e) const;
    // Removes the entity with all its components and observers; false when it was not alive.
    bool despawn(Entity e);
    std::size_t entity_count() const { return live_count_; }
    // Entity indices ever handed out; entity_at() gives the live entity of an index or none.
    std::uint32_t entity_slots() const { return std::uint32_t(alive_.size()); }
    Entity entity_at(std::uint32_t index) const {
        return index < alive_.size() && alive_[index] ? Entity{index, generations_[index]}
                                                      : Entity::none();
    }

    // ---- components ----------------------------------------------------------------------
    template <typename T>
    Storage<T>* storage() {
        auto i = type_index<T>();
        return i < storages_.size() ? static_cast<Storage<T>*>(storages_[i].get()) : nullptr;
    }
    template <typename T>
    Storage<T>& storage_or_create() {
        auto i = type_index<T>();
        if (i >= storages_.size()) storages_.resize(std::size_t(i) + 1);
        if (!storages_[i]) {
            storages_[i] = std::make_unique<Storage<T>>();
            storage_list_.push_back(storages_[i].get());
        }
        return *static_cast<Storage<T>*>(storages_[i].get());
    }

    // Inserts or replaces a component of a live entity; returns nullptr when it is not alive.
    template <typename T>
    std::decay_t<T>* insert(Entity e, T&& value) {
        using U = std::decay_t<T>;
        if (!is_alive(e)) return nullptr;
        auto& st = storage_or_create<U>();
        bool added = false;
        if (!st.hooks_enabled) {
            U& v = st.insert(e, U(std::forward<T>(value)), change_tick(), &added);
            if (added) note_added(e.index, st);
            return &v;
        }
        U v(std::forward<T>(value));
        if (st.contains(e) && st.hooks.on_replace) st.hooks.on_replace(*this, e);
        if (!is_alive(e)) return nullptr;  // a hook despawned it
        st.insert(e, std::move(v), change_tick(), &added);
        if (added) note_added(e.index, st);
        if (added && st.hooks.on_add) st.hooks.on_add(*this, e);
        if (st.hooks.on_insert && st.contains(e)) st.hooks.on_insert(*this, e);
        return st.get(e);
    }
    template <typename T>
    std::optional<T> remove(Entity e) {
        auto* s = storage<T>();
        if (!s || !s->contains(e)) return std::nullopt;
        if (s->hooks_enabled) run_removal_hooks(*s, e);
        auto out = s->take(e);
        if (out) note_removed(e.index, *s);
        return out;
    }
    template <typename T>
    bool erase(Entity e) {
        auto* s = storage<T>();
        if (!s || !s->contains(e)) return false;
        if (s->hooks_enabled) run_removal_hooks(*s, e);
        if (!s->erase(e)) return false;
        note_removed(e.index, *s);
        return true;
    }
    // The hooks of a component type (see ComponentHooks).
    template <typename T>
    ComponentHooks& hooks() {
        hooks_set_ = true;
        auto& st = storage_or_create<T>();
        st.hooks_enabled = true;
        return st.hooks;
    }
    template <typename T>
    void set_on_add(std::function<void(World&, Entity)> hook) {
        hooks<T>().on_add = std::move(hook);
    }
    template <typename T>
    void set_on_remove(std::function<void(World&, Entity)> hook) {
        hooks<T>().on_remove = std::move(hook);
    }
    template <typename T>
    bool has(Entity e) {
        auto* s = storage<T>();
        return s && s->contains(e);
    }
    // Read access: no change is recorded.
    template <typename T>
    const T* get(Entity e) {
        auto* s = storage<T>();
        return s ? s->get(e) : nullptr;
    }
    // Write access: the component is marked changed at the current tick.
    template <typename T>
    T* get_mut(Entity e) {
        auto* s = storage<T>();
        if (!s) return nullptr;
        auto slot = s->slot(e);
        if (slot == StorageBase::kNone) return nullptr;
        s->changed_ticks()[slot] = change_tick();
        return s->values() + slot;
    }
    template <typename T>
    std::optional<ComponentTicks> component_ticks(Entity e) {
        auto* s = storage<T>();
        if (!s) return std::nullopt;
        auto slot = s->slot(e);
        if (slot == StorageBase::kNone) return std::nullopt;
        return ComponentTicks{s->added_ticks()[slot], s->changed_ticks()[slot]};
    }

    // ---- resources -----------------------------------------------------------------------
    // Inserts or replaces (a replacement counts as a change).
    template <typename T>
    T& insert_resource(T value) {
        return insert_resource_impl<T>(std::move(value), false);
    }
    // Inserts only when the world holds no value of that type; true when it inserted.
    template <typename T>
    bool insert_resource_if_absent(T value) {
        if (contains_resource<T>()) return false;
        insert_resource_impl<T>(std::move(value), false);
        return true;
    }
    template <typename T>
    T& init_resource() {
        if (auto* r = get_resource<T>()) return *r;
        return insert_resource_impl<T>(T{}, false);
    }
    template <typename T>
    bool contains_resource() const {
        auto* slot = find_slot(type_index<T>());
        return slot && slot->value;
    }
    template <typename T>
    T* get_resource() {
        auto* slot = checked_slot<T>();
        return slot ? static_cast<T*>(slot->value) : nullptr;
    }
    // Marks the resource changed at the current tick.
    template <typename T>
    T* get_resource_mut() {
        auto* slot = checked_slot<T>();
        if (!slot) return nullptr;
        slot->ticks.changed = change_tick();
        return static_cast<T*>(slot->value);
    }
    template <typename T>
    T& resource() {
        if (auto* r = get_resource<T>()) return *r;
        missing_resource(type_name<T>());
    }
    template <typename T>
    T& resource_mut() {
        if (auto* r = get_resource_mut<T>()) return *r;
        missing_resource(type_name<T>());
    }
    template <typename T>
    std::optional<T> remove_resource() {
        auto* slot = checked_slot<T>();
        if (!slot) return std::nullopt;
        std::optional<T> out(std::move(*static_cast<T*>(slot->value)));
        slot->destroy(slot->value);
        slot->value = nullptr;
        return out;
    }
    template <typename T>
    std::optional<ComponentTicks> resource_ticks() {
        auto* slot = checked_slot<T>();
        if (!slot) return std::nullopt;
        return slot->ticks;
    }
    // Main-thread-only resources. Touching one from another thread stops the program.
    template <typename T>
    T& insert_non_send(T value) {
        return insert_resource_impl<T>(std::move(value), true);
    }
    template <typename T>
    T& init_non_send() {
        if (auto* r = get_resource<T>()) return *r;
        return insert_resource_impl<T>(T{}, true);
    }
    // Takes the resource out, runs f(world, value) and puts it back (unless f inserted a new
    // one of the same type meanwhile). Stops the program when the resource does not exist.
    template <typename T, typename F>
    decltype(auto) resource_scope(F&& f) {
        auto taken = remove_resource_keep_ticks<T>();
        if (!taken) missing_resource(type_name<T>());
        struct PutBack {
            World& w;
            std::optional<T>& value;
            ComponentTicks ticks;
            bool non_send;
            ~PutBack() {
                if (!w.contains_resource<T>()) {
                    w.insert_resource_impl<T>(std::move(*value), non_send);
                    auto* slot = w.checked_slot<T>();
                    slot->ticks.added = ticks.added;
                    slot->ticks.changed = w.change_tick();
                }
            }
        } put_back{*this, taken->first, taken->second.first, taken->second.second};
        return std::forward<F>(f)(*this, *taken->first);
    }
    ResourceSlot* resource_slot(TypeIndex t) { return find_slot(t); }

    // ---- ticks ---------------------------------------------------------------------------
    Tick change_tick() const { return Tick{change_tick_.load(std::memory_order_relaxed)}; }
    Tick increment_change_tick() {
        return Tick{change_tick_.fetch_add(1, std::memory_order_relaxed)};
    }
    // Moves the world's tick (tools and tests of the wrap-around).
    void set_change_tick(Tick t) { change_tick_.store(t.value, std::memory_order_relaxed); }
    Tick last_change_tick() const { return last_change_tick_; }
    void set_last_change_tick(Tick t) { last_change_tick_ = t; }
    // Moves the removal notices of every component type on by one frame (in First).
    void update_removed_components() {
        for (auto* st : storage_list_) st->update_removed();
    }
    // Clamps every stored stamp when kCheckTickThreshold ticks have passed since the last
    // check; true when it did (schedules then clamp their systems' last-run ticks).
    bool check_change_ticks();

    // ---- deferred world changes ----------------------------------------------------------
    // Commands queued on the world itself (by observers or from outside a system).
    CommandQueue& commands();
    void flush();

    // ---- observers, one-shot systems, schedules (see their headers) ----------------------
    detail::ObserverRegistry& observers() { return *observers_; }
    detail::SystemRegistry& systems() { return *systems_; }
    template <typename E>
    void trigger(E event);
    template <typename E>
    void trigger_targets(E event, Entity target);
    void run_schedule(const Label& label);
    bool try_run_schedule(const Label& label);

    [[noreturn]] static void missing_resource(std::string_view name);

private:
    template <typename T>
    T& insert_resource_impl(T&& value, bool non_send) {
        auto i = type_index<T>();
        if (i >= resources_.size()) resources_.resize(std::size_t(i) + 1);
        ResourceSlot& slot = resources_[i];
        if (slot.value) {
            if (slot.non_send) check_thread(slot);
            *static_cast<T*>(slot.value) = std::move(value);
            slot.ticks.changed = change_tick();
            return *static_cast<T*>(slot.value);
        }
        slot.value = new T(std::move(value));
        slot.destroy = [](void* p) { delete static_cast<T*>(p); };
        slot.ticks = {change_tick(), change_tick()};
        slot.non_send = non_send;
        slot.name = type_name<T>();
        return *static_cast<T*>(slot.value);
    }
    template <typename T>
    std::optional<std::pair<std::optional<T>, std::pair<ComponentTicks, bool>>>
    remove_resource_keep_ticks() {
        auto* slot = checked_slot<T>();
        if (!slot) return std::nullopt;
        auto meta = std::pair{slot->ticks, slot->non_send};
        auto v = remove_resource<T>();
        return std::pair{std::move(v), meta};
    }
    ResourceSlot* find_slot(TypeIndex i) {
        return i < resources_.size() && resources_[i].value ? &resources_[i] : nullptr;
    }
    const ResourceSlot* find_slot(TypeIndex i) const {
        return i < resources_.size() && resources_[i].value ? &resources_[i] : nullptr;
    }
    template <typename T>
    ResourceSlot* checked_slot() {
        auto* slot = find_slot(type_index<T>());
        if (slot && slot->non_send) check_thread(*slot);
        return slot;
    }
    void check_thread(const ResourceSlot& slot) const;

    // The interned sets of component types that entities hold: despawning walks only the
    // storages of the entity's own set. Edges to the sets with one type more or less are
    // cached on each set.
    struct ComponentSet {
        std::vector<TypeIndex> types;  // sorted
        std::vector<StorageBase*> storages;  // in the order of types
        std::vector<std::pair<TypeIndex, std::uint32_t>> with, without;
    };
    void note_added(std::uint32_t index, StorageBase& st) { follow_edge(index, st, true); }
    void note_removed(std::uint32_t index, StorageBase& st) { follow_edge(index, st, false); }
    void follow_edge(std::uint32_t index, StorageBase& st, bool add) {
        std::uint32_t& cur = entity_sets_[index];
        for (auto& [t, to] : add ? sets_[cur].with : sets_[cur].without) {
            if (t == st.type()) {
                cur = to;
                return;
            }
        }
        cur = set_edge(cur, st, add);
    }
    std::uint32_t set_edge(std::uint32_t from, StorageBase& st, bool add);
    void run_removal_hooks(StorageBase& s, Entity e) {
        if (s.hooks.on_replace) s.hooks.on_replace(*this, e);
        if (s.hooks.on_remove && s.contains(e)) s.hooks.on_remove(*this, e);
    }

    std::uint32_t id_;
    std::thread::id main_thread_;
    // entities
    std::vector<std::uint32_t> generations_;
    std::vector<std::uint8_t> alive_;
    std::vector<std::uint32_t> free_;
    std::size_t live_count_ = 0;
    std::mutex reserve_mutex_;
    std::vector<std::uint32_t> reserved_;  // guarded by reserve_mutex_
    std::uint32_t reserved_new_ = 0;       // guarded by reserve_mutex_
    std::atomic<bool> has_reserved_{false};
    // components and resources, indexed by type index
    std::vector<std::unique_ptr<StorageBase>> storages_;
    std::vector<StorageBase*> storage_list_;
    std::vector<ComponentSet> sets_;           // [0]: no components
    std::map<std::vector<TypeIndex>, std::uint32_t> set_ids_;
    std::vector<std::uint32_t> entity_sets_;   // by entity index
    bool hooks_set_ = false;
    std::vector<ResourceSlot> resources_;
    // ticks
    std::atomic<std::uint32_t> change_tick_{1};
    Tick last_change_tick_{0};
    Tick last_check_tick_{0};

    std::unique_ptr<CommandQueue> commands_;
    std::unique_ptr<detail::ObserverRegistry> observers_;
    std::unique_ptr<detail::SystemRegistry> systems_;
    friend struct detail::ObserverRegistry;
};

}  // namespace korvath::platform
