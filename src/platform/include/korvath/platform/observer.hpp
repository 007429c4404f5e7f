#pragma once
// Observers: systems that run when an event is triggered, inline, inside the trigger. A
// global observer sees every event of its type; an entity observer only the events aimed at
// its entity (and it goes when the entity is despawned).
//
//   world_add_observer(world, [](On<CvarChanged> ev, ResMut<Ranges> r) { ... });
//   world.trigger(CvarChanged{...});                  // runs them now
//   commands.trigger(CvarChanged{...});               // at the command flush
//   commands.entity(e).observe([](On<Captured> ev) { ... });
//   world.trigger_targets(Captured{...}, e);          // the entity's observers, then global
//
// Each observer's commands are applied before the trigger returns.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "korvath/platform/commands.hpp"
#include "korvath/platform/schedule.hpp"
#include "korvath/platform/system.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::platform {

struct ObserverId {
    std::uint64_t value = 0;
    friend bool operator==(ObserverId, ObserverId) = default;
};

namespace detail {

struct ObserverEntry {
    ObserverId id;
    TypeIndex event;
    Entity target;
    std::unique_ptr<SystemBase> system;
    void (*invoke)(SystemBase&, void* event, Entity target, World&) = nullptr;
    bool running = false;
};

struct ObserverRegistry {
    std::uint64_t next_id = 1;
    std::unordered_map<TypeIndex, std::vector<std::shared_ptr<ObserverEntry>>> by_event;
    std::unordered_map<std::uint64_t, std::vector<ObserverId>> by_entity;

    ObserverId add(TypeIndex event, Entity target, std::unique_ptr<SystemBase> system,
                   void (*invoke)(SystemBase&, void*, Entity, World&));
    bool remove(ObserverId id);
    void remove_entity(Entity e);
    void trigger(World& world, TypeIndex event, void* data, Entity target);
};

template <typename E>
void invoke_observer(SystemBase& base, void* event, Entity target, World& world) {
    auto& sys = static_cast<System<On<E>, void>&>(base);
    sys.initialize(world);
    if (auto err = sys.validate(world)) {
        if (!err->skip) report_system_error(world, {sys.name(), err->describe()});
        return;
    }
    sys.run(On<E>(*static_cast<E*>(event), target), world);
    sys.apply_deferred(world);
}

template <typename F>
ObserverId add_observer_impl(World& world, Entity target, F f) {
    using Fn = std::decay_t<F>;
    using Input = SystemInputOf<Fn>;
    auto system = make_system(Fn(std::move(f)));
    using Event = std::remove_reference_t<decltype(std::declval<Input>().event())>;
    return world.observers().add(type_index<Event>(), target, std::move(system),
                                 &invoke_observer<Event>);
}

}  // namespace detail

// A global observer of the event named by F's first parameter On<E>.
template <typename F>
ObserverId add_observer(World& world, F f) {
    return detail::add_observer_impl(world, Entity::none(), std::move(f));
}
// An observer of the events aimed at one entity; false-y id when the entity is not alive.
template <typename F>
ObserverId observe_entity(World& world, Entity target, F f) {
    if (!world.is_alive(target)) {
        detail::warn_missing_entity("observe", "", target);
        return {};
    }
    return detail::add_observer_impl(world, target, std::move(f));
}
inline bool remove_observer(World& world, ObserverId id) { return world.observers().remove(id); }

template <typename E>
void World::trigger(E event) {
    observers_->trigger(*this, type_index<E>(), &event, Entity::none());
}
template <typename E>
void World::trigger_targets(E event, Entity target) {
    observers_->trigger(*this, type_index<E>(), &event, target);
}

template <typename F>
EntityCommands& EntityCommands::observe(F&& f) {
    commands_->queue([e = entity_, fn = std::decay_t<F>(std::forward<F>(f))](World& w) mutable {
        observe_entity(w, e, std::move(fn));
    });
    return *this;
}

}  // namespace korvath::platform
