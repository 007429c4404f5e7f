#pragma once
// Deferred world changes. A system records commands while it runs; the schedule applies them
// in order right after the system (on either executor), a one-shot system's before its run
// returns and an observer's before the trigger returns.

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "korvath/platform/entity.hpp"
#include "korvath/platform/type_info.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::platform {

struct SystemId;

class CommandQueue {
public:
    using Command = std::move_only_function<void(World&)>;

    void push(Command c) { commands_.push_back(std::move(c)); }
    bool empty() const { return commands_.empty(); }
    std::size_t size() const { return commands_.size(); }
    // Runs the commands in order; commands queued meanwhile run after them.
    void apply(World& world);

private:
    std::vector<Command> commands_;
};

namespace detail {
void warn_missing_entity(std::string_view action, std::string_view what, Entity e);
}

class Commands;

class EntityCommands {
public:
    EntityCommands(Commands& commands, Entity e) : commands_(&commands), entity_(e) {}
    Entity id() const { return entity_; }

    template <typename T>
    EntityCommands& insert(T&& value);
    template <typename T>
    EntityCommands& remove();
    void despawn();
    // Attaches an observer that watches only this entity (see observer.hpp).
    template <typename F>
    EntityCommands& observe(F&& f);

private:
    Commands* commands_;
    Entity entity_;
};

class Commands {
public:
    Commands(CommandQueue& queue, World& world) : queue_(&queue), world_(&world) {}

    template <typename... C>
    EntityCommands spawn(C&&... components) {
        Entity e = world_->reserve_entity();
        if constexpr (sizeof...(C) > 0) {
            queue([e, ... cs = std::forward<C>(components)](World& w) mutable {
                (w.insert(e, std::move(cs)), ...);
            });
        } else {
            queue([](World&) {});  // nothing to insert, but the flush makes it alive
        }
        return EntityCommands(*this, e);
    }
    EntityCommands entity(Entity e) { return EntityCommands(*this, e); }

    template <typename T>
    void insert_resource(T value) {
        queue([v = std::move(value)](World& w) mutable { w.insert_resource(std::move(v)); });
    }
    template <typename T>
    void insert_resource_if_absent(T value) {
        queue([v = std::move(value)](World& w) mutable {
            w.insert_resource_if_absent(std::move(v));
        });
    }
    template <typename T>
    void init_resource() {
        queue([](World& w) { w.init_resource<T>(); });
    }
    template <typename T>
    void remove_resource() {
        queue([](World& w) { w.remove_resource<T>(); });
    }
    template <typename E>
    void trigger(E event) {
        queue([ev = std::move(event)](World& w) mutable { w.trigger(std::move(ev)); });
    }
    template <typename E>
    void trigger_targets(E event, Entity target) {
        queue([ev = std::move(event), target](World& w) mutable {
            w.trigger_targets(std::move(ev), target);
        });
    }
    // Runs a registered one-shot system with an input at the flush (see one_shot.hpp);
    // a failure is logged.
    template <typename Input>
    void run_system_with(SystemId id, Input input);

    // Queues a closure that gets exclusive access to the world.
    template <typename F>
    void queue(F&& f) {
        queue_->push(CommandQueue::Command(std::forward<F>(f)));
    }

    World& world() { return *world_; }

private:
    CommandQueue* queue_;
    World* world_;
};

template <typename T>
EntityCommands& EntityCommands::insert(T&& value) {
    commands_->queue([e = entity_, v = std::decay_t<T>(std::forward<T>(value))](World& w) mutable {
        if (!w.insert(e, std::move(v)))
            detail::warn_missing_entity("insert", type_name<std::decay_t<T>>(), e);
    });
    return *this;
}

template <typename T>
EntityCommands& EntityCommands::remove() {
    commands_->queue([e = entity_](World& w) {
        if (!w.is_alive(e)) {
            detail::warn_missing_entity("remove", type_name<T>(), e);
            return;
        }
        w.erase<T>(e);
    });
    return *this;
}

inline void EntityCommands::despawn() {
    commands_->queue([e = entity_](World& w) {
        if (!w.despawn(e)) detail::warn_missing_entity("despawn", "", e);
    });
}

}  // namespace korvath::platform
