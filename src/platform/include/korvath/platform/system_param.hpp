#pragma once
// System parameters. A system is a plain function; each of its parameter types has a
// ParamTraits specialisation that says what the parameter reads and writes (for the
// multi-threaded executor), whether it can be fetched this frame (validation), how it is
// fetched and what it defers.
//
//   Res<T>, ResMut<T>        a resource ("Resource does not exist" when missing)
//   NonSend<T>, NonSendMut<T> a main-thread-only resource ("Non-send resource does not exist")
//   std::optional<P>         any parameter, absent instead of failing
//   Local<T>                 state kept by this system instance across runs
//   Query<...>, Single<...>  component access (query.hpp); Single skips on none or several
//   MessageReader<T>, MessageWriter<T>  (message.hpp; "Message not initialized")
//   Commands                 deferred changes (commands.hpp)
//   World&                   exclusive access (no other parameter but Local and the input)
//   a bundle struct with `static constexpr auto fields()` listing param_field(name, &S::m)
//   for every member in declaration order (a failing member is named "::name")
//
// A parameter that defers work (sets SystemMeta::has_deferred; Commands) also says whether
// it holds any (`static bool pending(const State&)`), so that an executor need not wait to
// apply nothing.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "korvath/platform/commands.hpp"
#include "korvath/platform/query.hpp"
#include "korvath/platform/tick.hpp"
#include "korvath/platform/type_info.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::platform {

// What a system touches; two systems whose access conflicts never run at the same time.
struct Access {
    std::vector<TypeIndex> components_read, components_written;
    std::vector<TypeIndex> resources_read, resources_written;
    bool exclusive = false;
    bool main_thread = false;

    void read_component(TypeIndex t) { components_read.push_back(t); }
    void write_component(TypeIndex t) { components_written.push_back(t); }
    void read_resource(TypeIndex t) { resources_read.push_back(t); }
    void write_resource(TypeIndex t) { resources_written.push_back(t); }
    void merge(const Access& o);
    bool conflicts_with(const Access& o) const;
};

struct ParamError {
    std::string param;    // the parameter's type
    std::string field;    // "::name" inside a bundle, else empty
    std::string message;  // "Resource does not exist", ...
    bool skip = false;    // a silent skip (Single with none or several), not a failure
    std::string describe() const {
        return fmt::format("Parameter `{}{}` failed validation: {}", param, field, message);
    }
};

struct SystemMeta {
    std::string name;
    Access access;
    Tick last_run;
    bool has_deferred = false;
};

// A component that a query parameter reads or writes.
struct ComponentUse {
    TypeIndex type;
    std::string_view name;
    bool write;
    bool filter;  // only its change ticks, by Added or Changed: the query's own data may write it
};
// Adds a parameter's access to its system's. A parameter that writes what an earlier one of
// the same system reads or writes, or reads what an earlier one writes (or a query that names
// a component twice with a write), is a broken system: it stops the program naming both.
void claim_components(SystemMeta& m, std::string_view param,
                      const std::vector<ComponentUse>& uses);
void claim_resource(SystemMeta& m, TypeIndex type, bool write, std::string_view param,
                    std::string_view resource);

template <typename P>
struct ParamTraits {
    static_assert(sizeof(P) == 0, "this type cannot be a system parameter");
};

// Whether a parameter's state holds deferred work (see the note at the top).
template <typename P, typename State>
bool param_pending(const State& s) {
    if constexpr (requires { ParamTraits<P>::pending(s); }) {
        return ParamTraits<P>::pending(s);
    } else {
        return false;
    }
}

// ---- resources -----------------------------------------------------------------------------
template <typename T>
class Res {
public:
    Res(const T* value, ComponentTicks ticks, Tick last_run, Tick this_run)
        : value_(value), ticks_(ticks), last_run_(last_run), this_run_(this_run) {}
    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_; }
    const T& get() const { return *value_; }
    bool is_added() const { return ticks_.added.is_newer_than(last_run_, this_run_); }
    bool is_changed() const { return ticks_.changed.is_newer_than(last_run_, this_run_); }

private:
    const T* value_;
    ComponentTicks ticks_;
    Tick last_run_, this_run_;
};

// Writing through ->, * or set_if_neq marks the resource changed; get() only reads.
template <typename T>
class ResMut {
public:
    ResMut(T* value, ComponentTicks* ticks, Tick last_run, Tick this_run)
        : value_(value), ticks_(ticks), last_run_(last_run), this_run_(this_run) {}
    T& operator*() {
        ticks_->changed = this_run_;
        return *value_;
    }
    T* operator->() {
        ticks_->changed = this_run_;
        return value_;
    }
    const T& get() const { return *value_; }
    template <typename U>
    bool set_if_neq(U&& v) {
        if (*value_ == v) return false;
        *value_ = std::forward<U>(v);
        ticks_->changed = this_run_;
        return true;
    }
    T& bypass_change_detection() { return *value_; }
    bool is_added() const { return ticks_->added.is_newer_than(last_run_, this_run_); }
    bool is_changed() const { return ticks_->changed.is_newer_than(last_run_, this_run_); }

private:
    T* value_;
    ComponentTicks* ticks_;
    Tick last_run_, this_run_;
};

template <typename T>
class NonSend : public Res<T> {
public:
    using Res<T>::Res;
};
template <typename T>
class NonSendMut : public ResMut<T> {
public:
    using ResMut<T>::ResMut;
};

template <typename T>
class Local {
public:
    explicit Local(T* v) : v_(v) {}
    T& operator*() const { return *v_; }
    T* operator->() const { return v_; }

private:
    T* v_;
};

struct ParamDefaults {
    struct State {};
    static std::optional<ParamError> validate(State&, World&, SystemMeta&) { return {}; }
    static void apply(State&, World&) {}
};

namespace detail {
template <typename T, bool Mutable, bool MainThread, typename Out>
struct ResourceParam : ParamDefaults {
    static State init(World& w, SystemMeta& m) {
        claim_resource(m, type_index<T>(), Mutable, type_name<Out>(), type_name<T>());
        // A resource that was inserted as non-send keeps its system on the main thread
        // whichever parameter reaches it.
        auto* slot = w.resource_slot(type_index<T>());
        if (MainThread || (slot && slot->non_send)) m.access.main_thread = true;
        return {};
    }
    static std::optional<ParamError> validate(State&, World& w, SystemMeta&) {
        if (w.resource_slot(type_index<T>())) return {};
        return ParamError{
            std::string(type_name<Out>()), "",
            MainThread ? "Non-send resource does not exist" : "Resource does not exist"};
    }
    static Out fetch(State&, World& w, SystemMeta& m, Tick this_run) {
        ResourceSlot* slot = w.resource_slot(type_index<T>());
        // Validation keeps this from happening; a resource that went away in between is a
        // broken invariant.
        if (!slot) {
            if (MainThread) fatal("Non-send resource requested by {} does not exist: {}", m.name, type_name<T>());
            fatal("Resource requested by {} does not exist: {}", m.name, type_name<T>());
        }
        if constexpr (Mutable) {
            if (MainThread || slot->non_send) w.get_resource<T>();  // thread check
            return Out(static_cast<T*>(slot->value), &slot->ticks, m.last_run, this_run);
        } else {
            if (MainThread || slot->non_send) w.get_resource<T>();
            return Out(static_cast<const T*>(slot->value), slot->ticks, m.last_run, this_run);
        }
    }
};
}  // namespace detail

template <typename T>
struct ParamTraits<Res<T>> : detail::ResourceParam<T, false, false, Res<T>> {};
template <typename T>
struct ParamTraits<ResMut<T>> : detail::ResourceParam<T, true, false, ResMut<T>> {};
template <typename T>
struct ParamTraits<NonSend<T>> : detail::ResourceParam<T, false, true, NonSend<T>> {};
template <typename T>
struct ParamTraits<NonSendMut<T>> : detail::ResourceParam<T, true, true, NonSendMut<T>> {};

// Optional forms are never tested: they reach the system as absent.
template <typename P>
struct ParamTraits<std::optional<P>> {
    using Inner = ParamTraits<P>;
    using State = typename Inner::State;
    static State init(World& w, SystemMeta& m) { return Inner::init(w, m); }
    static std::optional<ParamError> validate(State&, World&, SystemMeta&) { return {}; }
    static std::optional<P> fetch(State& s, World& w, SystemMeta& m, Tick this_run) {
        if (Inner::validate(s, w, m)) return std::nullopt;
        return Inner::fetch(s, w, m, this_run);
    }
    static void apply(State& s, World& w) { Inner::apply(s, w); }
    static bool pending(const State& s) { return param_pending<P>(s); }
};

template <typename T>
struct ParamTraits<Local<T>> {
    struct State {
        T value{};
    };
    static State init(World&, SystemMeta&) { return {}; }
    static std::optional<ParamError> validate(State&, World&, SystemMeta&) { return {}; }
    static Local<T> fetch(State& s, World&, SystemMeta&, Tick) { return Local<T>(&s.value); }
    static void apply(State&, World&) {}
};

template <>
struct ParamTraits<Commands> {
    using State = CommandQueue;
    static State init(World&, SystemMeta& m) {
        m.has_deferred = true;
        return {};
    }
    static std::optional<ParamError> validate(State&, World&, SystemMeta&) { return {}; }
    static Commands fetch(State& s, World& w, SystemMeta&, Tick) { return Commands(s, w); }
    static void apply(State& s, World& w) { s.apply(w); }
    static bool pending(const State& s) { return !s.empty(); }
};

template <>
struct ParamTraits<World> : ParamDefaults {
    static State init(World&, SystemMeta& m) {
        m.access.exclusive = true;
        m.access.main_thread = true;
        return {};
    }
    static World& fetch(State&, World& w, SystemMeta&, Tick) { return w; }
};

namespace detail {
// With and Without look only at which entities hold a type, which changes at command flushes
// alone; Added and Changed read the ticks that writers stamp while systems run.
template <typename F>
void collect_filter_uses(std::vector<ComponentUse>&, F*) {}
template <typename T>
void collect_filter_uses(std::vector<ComponentUse>& out, Added<T>*) {
    out.push_back({type_index<T>(), type_name<T>(), false, true});
}
template <typename T>
void collect_filter_uses(std::vector<ComponentUse>& out, Changed<T>*) {
    out.push_back({type_index<T>(), type_name<T>(), false, true});
}
template <typename... F>
void collect_filter_uses(std::vector<ComponentUse>& out, Or<F...>*) {
    (collect_filter_uses(out, static_cast<F*>(nullptr)), ...);
}
template <typename T>
void collect_uses(std::vector<ComponentUse>& out) {
    if constexpr (IsQueryFilter<T>::value) {
        collect_filter_uses(out, static_cast<T*>(nullptr));
    } else {
        using Fetch = QueryFetch<T>;
        using C = typename Fetch::Component;
        if constexpr (!std::is_void_v<C>)
            out.push_back({type_index<C>(), type_name<C>(), Fetch::kWrites, false});
    }
}
template <typename Param, typename... Ts>
void claim_query(SystemMeta& m) {
    std::vector<ComponentUse> uses;
    (collect_uses<Ts>(uses), ...);
    claim_components(m, type_name<Param>(), uses);
}
}  // namespace detail

template <typename... Ts>
struct ParamTraits<Query<Ts...>> : ParamDefaults {
    static State init(World&, SystemMeta& m) {
        detail::claim_query<Query<Ts...>, Ts...>(m);
        return {};
    }
    static Query<Ts...> fetch(State&, World& w, SystemMeta& m, Tick this_run) {
        return Query<Ts...>(w, m.last_run, this_run);
    }
};

template <typename... Ts>
struct ParamTraits<Single<Ts...>> {
    struct State {};
    static State init(World&, SystemMeta& m) {
        detail::claim_query<Single<Ts...>, Ts...>(m);
        return {};
    }
    static std::optional<ParamError> validate(State&, World& w, SystemMeta& m) {
        QueryCoreOf<Ts...> core(w, m.last_run, w.change_tick());
        int n = core.match_count_up_to_two();
        if (n == 1) return {};
        return ParamError{std::string(type_name<Single<Ts...>>()), "",
                          n == 0 ? "No matching entities" : "Multiple matching entities", true};
    }
    static Single<Ts...> fetch(State&, World& w, SystemMeta& m, Tick this_run) {
        QueryCoreOf<Ts...> core(w, m.last_run, this_run);
        return Single<Ts...>(core.single());
    }
    static void apply(State&, World&) {}
};

// ---- parameter bundles -------------------------------------------------------------------
template <typename S, typename M>
struct ParamField {
    const char* name;
    M S::*member;
};
template <typename S, typename M>
constexpr ParamField<S, M> param_field(const char* name, M S::*member) {
    return {name, member};
}

template <typename S>
concept ParamBundle = requires {
    S::fields();
};

template <ParamBundle S>
struct ParamTraits<S> {
    using Fields = decltype(S::fields());
    template <typename F>
    struct MemberOf;
    template <typename Sx, typename M>
    struct MemberOf<ParamField<Sx, M>> {
        using type = M;
    };
    template <typename Tuple>
    struct StatesOf;
    template <typename... F>
    struct StatesOf<std::tuple<F...>> {
        using type = std::tuple<typename ParamTraits<typename MemberOf<F>::type>::State...>;
    };
    using State = typename StatesOf<Fields>::type;

    static State init(World& w, SystemMeta& m) {
        return std::apply(
            [&](auto... f) {
                return State{ParamTraits<typename MemberOf<decltype(f)>::type>::init(w, m)...};
            },
            S::fields());
    }
    static std::optional<ParamError> validate(State& s, World& w, SystemMeta& m) {
        std::optional<ParamError> out;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((out = out ? out : check<I>(s, w, m)), ...);
        }
        (std::make_index_sequence<std::tuple_size_v<Fields>>{});
        return out;
    }
    // The bundle is built by aggregate initialisation: fields() lists every member in
    // declaration order.
    static S fetch(State& s, World& w, SystemMeta& m, Tick this_run) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return S{ParamTraits<typename MemberOf<std::tuple_element_t<I, Fields>>::type>::fetch(
                std::get<I>(s), w, m, this_run)...};
        }
        (std::make_index_sequence<std::tuple_size_v<Fields>>{});
    }
    static void apply(State& s, World& w) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (ParamTraits<typename MemberOf<std::tuple_element_t<I, Fields>>::type>::apply(
                 std::get<I>(s), w),
             ...);
        }
        (std::make_index_sequence<std::tuple_size_v<Fields>>{});
    }
    static bool pending(const State& s) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return (param_pending<typename MemberOf<std::tuple_element_t<I, Fields>>::type>(
                        std::get<I>(s)) ||
                    ...);
        }
        (std::make_index_sequence<std::tuple_size_v<Fields>>{});
    }

private:
    template <std::size_t I>
    static std::optional<ParamError> check(State& s, World& w, SystemMeta& m) {
        using M = typename MemberOf<std::tuple_element_t<I, Fields>>::type;
        auto err = ParamTraits<M>::validate(std::get<I>(s), w, m);
        // The failing member is named by its own field name; a failure inside a nested bundle
        // (or a message store) still names only this outer field.
        if (err) {
            err->field = std::string("::") + std::get<I>(S::fields()).name;
            err->param = std::string(type_name<S>());
        }
        return err;
    }
};

}  // namespace korvath::platform
