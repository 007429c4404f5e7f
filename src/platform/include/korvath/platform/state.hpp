#pragma once
// States: a value type S (usually an enumeration) with a current value (State<S>), a pending
// next value (NextState<S>) and a message per transition (StateTransitionEvent<S>). The
// StateTransition schedule applies a pending value, then runs OnExit(old) and OnEnter(new)
// and despawns the entities bound to the values left or entered. The OnEnter/OnExit
// schedules are made on first use, so systems may be added to them before the state exists.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "korvath/platform/config.hpp"
#include "korvath/platform/label.hpp"
#include "korvath/platform/message.hpp"
#include "korvath/platform/query.hpp"
#include "korvath/platform/schedule.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::platform {

struct StateTransition {};

template <typename S>
class State {
public:
    explicit State(S value) : value_(value) {}
    const S& get() const { return value_; }
    bool operator==(const S& v) const { return value_ == v; }

    // Used by the transition step; systems request changes through NextState<S>.
    void overwrite(S value) { value_ = value; }

private:
    S value_;
};

template <typename S>
class NextState {
public:
    void set(S value) { pending_ = value; }
    void reset() { pending_.reset(); }
    const std::optional<S>& pending() const { return pending_; }
    std::optional<S> take() { return std::exchange(pending_, std::nullopt); }

private:
    std::optional<S> pending_;
};

template <typename S>
struct StateTransitionEvent {
    std::optional<S> exited;
    std::optional<S> entered;
};

// Entities despawned when the state leaves (or enters) a value.
template <typename S>
struct DespawnOnExit {
    S state;
};
template <typename S>
struct DespawnOnEnter {
    S state;
};

namespace detail {
template <typename S>
std::string state_text(const S& s) {
    if constexpr (fmt::is_formattable<S>::value) {
        return fmt::format("{}", s);
    } else if constexpr (std::is_enum_v<S>) {
        return fmt::format("{}::{}", short_name(type_name<S>()), static_cast<std::int64_t>(s));
    } else {
        return std::string(short_name(type_name<S>()));
    }
}
template <typename S>
std::uint64_t state_key(const S& s) {
    if constexpr (std::is_enum_v<S>) {
        return static_cast<std::uint64_t>(s);
    } else {
        return static_cast<std::uint64_t>(s.state_key());
    }
}
}  // namespace detail

template <typename S>
struct OnEnter {
    S state;
    std::pair<std::uint64_t, std::string> label_key() const {
        return {detail::state_key(state), "OnEnter(" + detail::state_text(state) + ")"};
    }
};
template <typename S>
struct OnExit {
    S state;
    std::pair<std::uint64_t, std::string> label_key() const {
        return {detail::state_key(state), "OnExit(" + detail::state_text(state) + ")"};
    }
};
template <typename S>
OnEnter(S) -> OnEnter<S>;
template <typename S>
OnExit(S) -> OnExit<S>;

namespace detail {
template <typename Marker, typename S>
void despawn_bound(World& world, const S& value) {
    std::vector<Entity> gone;
    for (auto [e, d] : Query<Entity, const Marker>(world))
        if (d.state == value) gone.push_back(e);
    for (auto e : gone) world.despawn(e);
}
}  // namespace detail

template <typename S>
struct StateTransitionCursor {
    MessageCursor<StateTransitionEvent<S>> cursor;
};

// The transition step of S: apply the pending value, then act on the last transition.
template <typename S>
void apply_state_transition(World& world) {
    auto* next = world.get_resource<NextState<S>>();
    auto* current = world.get_resource<State<S>>();
    if (next && current && next->pending()) {
        S entered = *world.resource_mut<NextState<S>>().take();
        S exited = current->get();
        world.resource_mut<State<S>>().overwrite(entered);
        write_message(world, StateTransitionEvent<S>{exited, entered});
    }
    auto* messages = world.get_resource<Messages<StateTransitionEvent<S>>>();
    auto* cursor = world.get_resource<StateTransitionCursor<S>>();
    if (!messages || !cursor) return;
    const StateTransitionEvent<S>* last = nullptr;
    cursor->cursor.read_each(*messages, [&](const auto& m) { last = &m; });
    if (!last) return;
    StateTransitionEvent<S> t = *last;
    if (t.exited == t.entered) return;
    if (t.exited) {
        world.try_run_schedule(label_of(OnExit<S>{*t.exited}));
        detail::despawn_bound<DespawnOnExit<S>>(world, *t.exited);
    }
    if (t.entered) {
        world.try_run_schedule(label_of(OnEnter<S>{*t.entered}));
        detail::despawn_bound<DespawnOnEnter<S>>(world, *t.entered);
    }
}

// Inserts the state with value v. The first time: the current and pending values, the
// transition messages and the transition step; the initial entry is a transition message
// (left: none, entered: v). When the state exists already its value is overwritten, pending
// transition messages are dropped and a fresh initial message is sent.
template <typename S>
void insert_state(World& world, std::type_identity_t<S> v) {
    if (world.contains_resource<State<S>>()) {
        world.resource_mut<State<S>>().overwrite(v);
        world.resource_mut<Messages<StateTransitionEvent<S>>>().clear();
        write_message(world, StateTransitionEvent<S>{std::nullopt, v});
        return;
    }
    world.insert_resource(State<S>(v));
    world.insert_resource(NextState<S>{});
    add_message<StateTransitionEvent<S>>(world);
    world.insert_resource(StateTransitionCursor<S>{});
    world.resource<Schedules>()
        .entry(label_of(StateTransition{}))
        .add_systems(system([](World& w) { apply_state_transition<S>(w); },
                            fmt::format("state_transition<{}>", short_name(type_name<S>()))));
    write_message(world, StateTransitionEvent<S>{std::nullopt, v});
}

// Run condition: the state exists and holds v.
template <typename S>
auto in_state(S v) {
    return [v](std::optional<Res<State<S>>> s) { return s && (*s)->get() == v; };
}

}  // namespace korvath::platform
