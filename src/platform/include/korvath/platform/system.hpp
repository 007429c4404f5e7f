#pragma once
// Systems: plain functions (or lambdas) whose parameters are fetched from the world.
//
//   void move(Query<Position, const Velocity> q, Res<Time> time);
//   bool is_paused(Res<Pause> p);                    // a run condition
//   void on_event(In<SessionEvent> ev, Commands c);  // a one-shot system with an input
//   void on_hit(On<Hit> hit, ResMut<Score> s);       // an observer
//
// A system instance keeps its parameter state (Local values, message cursors, command
// buffers) and the tick of its last run.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "korvath/core/error.hpp"
#include "korvath/platform/fatal.hpp"
#include "korvath/platform/system_param.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::platform {

struct NoInput {};

// A system whose parameters failed validation, or that returned an error.
struct SystemError {
    std::string system;
    std::string message;
};

// Where failed systems are reported; without this resource they are logged at error level
// as "Encountered an error in system `{}`: {}".
struct SystemErrorHandler {
    std::function<void(const SystemError&)> handle;
};
void report_system_error(World& world, const SystemError& error);

// The input value of a one-shot system.
template <typename T>
struct In {
    T value;
    T& operator*() { return value; }
    T* operator->() { return &value; }
};

// The event an observer reacts to, and the entity it was aimed at (none for a global one).
template <typename E>
class On {
public:
    On(E& event, Entity target) : event_(&event), target_(target) {}
    E& event() const { return *event_; }
    E* operator->() const { return event_; }
    E& operator*() const { return *event_; }
    Entity target() const { return target_; }

private:
    E* event_;
    Entity target_;
};

class SystemBase {
public:
    virtual ~SystemBase() = default;

    const std::string& name() const { return meta_.name; }
    void set_name(std::string name) { meta_.name = std::move(name); }
    SystemMeta& meta() { return meta_; }
    const Access& access() const { return meta_.access; }
    bool is_exclusive() const { return meta_.access.exclusive; }
    bool is_initialized() const { return world_id_ != 0; }

    // Prepares the parameter state for a world; a second call with the same world does
    // nothing. Every new system counts everything in the world as changed on its first run.
    virtual void initialize(World& world) = 0;
    // Can the parameters be fetched now? A failure names the parameter.
    virtual std::optional<ParamError> validate(World& world) = 0;
    // Applies deferred changes (commands) recorded by the last run.
    virtual void apply_deferred(World& world) = 0;
    // Whether the last run recorded any.
    virtual bool has_pending_deferred() const { return meta_.has_deferred; }
    void check_ticks(Tick now) { meta_.last_run.check(now); }

protected:
    void check_world(const World& world) const {
        if (world_id_ == 0)
            fatal(
                "System's state was not found. Did you forget to initialize this system "
                "before running it?");
        if (world_id_ != world.id())
            fatal(
                "Encountered a mismatched World. A System cannot be used with Worlds other "
                "than the one it was initialized with.");
    }
    SystemMeta meta_;
    std::uint32_t world_id_ = 0;
};

template <typename Input, typename Out>
class System : public SystemBase {
public:
    using InputType = Input;
    using OutputType = Out;
    // Runs the body; the caller has validated the parameters.
    virtual Out run(Input input, World& world) = 0;
};

// ---- deduction ---------------------------------------------------------------------------
namespace detail {

template <typename F>
struct FnTraits : FnTraits<decltype(&F::operator())> {};
template <typename R, typename... A>
struct FnTraits<R (*)(A...)> {
    using Ret = R;
    using Args = TypeList<A...>;
};
template <typename R, typename... A>
struct FnTraits<R(A...)> : FnTraits<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct FnTraits<R (C::*)(A...) const> : FnTraits<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct FnTraits<R (C::*)(A...)> : FnTraits<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct FnTraits<R (C::*)(A...) const noexcept> : FnTraits<R (*)(A...)> {};

template <typename T>
struct InputKind {
    static constexpr bool kIsInput = false;
    using Input = NoInput;
};
template <typename T>
struct InputKind<In<T>> {
    static constexpr bool kIsInput = true;
    using Input = T;
    static In<T> make(T&& v) { return In<T>{std::move(v)}; }
};
template <typename E>
struct InputKind<On<E>> {
    static constexpr bool kIsInput = true;
    using Input = On<E>;
    static On<E> make(On<E>&& v) { return v; }
};

template <typename Args>
struct SplitInput;
template <>
struct SplitInput<TypeList<>> {
    using Input = NoInput;
    using Params = TypeList<>;
    static constexpr bool kHasInput = false;
};
template <typename A, typename... Rest>
struct SplitInput<TypeList<A, Rest...>> {
    using First = std::remove_cvref_t<A>;
    static constexpr bool kHasInput = InputKind<First>::kIsInput;
    using Input = std::conditional_t<kHasInput, typename InputKind<First>::Input, NoInput>;
    using Params =
        std::conditional_t<kHasInput, TypeList<std::remove_cvref_t<Rest>...>,
                           TypeList<std::remove_cvref_t<A>, std::remove_cvref_t<Rest>...>>;
};

template <typename T>
struct IsLocal : std::false_type {};
template <typename T>
struct IsLocal<Local<T>> : std::true_type {};

template <typename Args>
struct FirstArg;
template <typename A, typename... Rest>
struct FirstArg<TypeList<A, Rest...>> {
    using type = A;
};

// A lambda or function object is named by its type; a function passed as a pointer by its
// signature ("void(korvath::platform::Res<Foo>)"): system<f>() names it by the function.
template <typename F>
constexpr std::string_view default_system_name() {
    if constexpr (std::is_pointer_v<F>) {
        return type_name<std::remove_pointer_t<F>>();
    } else {
        return type_name<F>();
    }
}

}  // namespace detail

template <typename F>
using SystemInputOf = typename detail::SplitInput<typename detail::FnTraits<F>::Args>::Input;
// A function returning korvath::Result<void> is a system with no output whose errors go to
// the error handler ("{:#}": the whole chain).
template <typename F>
using SystemOutputOf =
    std::conditional_t<std::is_same_v<typename detail::FnTraits<F>::Ret, korvath::Result<void>>,
                       void, typename detail::FnTraits<F>::Ret>;

template <typename F,
          typename Params = typename detail::SplitInput<typename detail::FnTraits<F>::Args>::Params>
class FunctionSystem;

template <typename F, typename... P>
class FunctionSystem<F, TypeList<P...>> final : public System<SystemInputOf<F>, SystemOutputOf<F>> {
    using Split = detail::SplitInput<typename detail::FnTraits<F>::Args>;
    using Input = SystemInputOf<F>;
    using Out = SystemOutputOf<F>;
    using States = std::tuple<typename ParamTraits<P>::State...>;
    static constexpr bool kExclusive = (std::is_same_v<P, World> || ...);
    template <typename T>
    static constexpr bool kIsLocal = detail::IsLocal<T>::value;
    static_assert(!kExclusive || ((std::is_same_v<P, World> || kIsLocal<P> ||
                                   std::is_same_v<P, Commands>)&&...),
                  "an exclusive system (World&) takes no other parameter but Local and Commands");

public:
    explicit FunctionSystem(F f, std::string name = {}) : f_(std::move(f)) {
        this->meta_.name =
            name.empty() ? std::string(detail::default_system_name<F>()) : std::move(name);
    }

    void initialize(World& world) override {
        if (this->world_id_ == world.id()) return;
        this->meta_.access = {};
        states_.emplace(States{ParamTraits<P>::init(world, this->meta_)...});
        this->world_id_ = world.id();
        this->meta_.last_run = Tick{world.change_tick().value - kMaxChangeAge};
    }

    std::optional<ParamError> validate(World& world) override {
        this->check_world(world);
        std::optional<ParamError> out;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((out =
                  out ? out : ParamTraits<P>::validate(std::get<I>(*states_), world, this->meta_)),
             ...);
        }
        (std::index_sequence_for<P...>{});
        return out;
    }

    Out run(Input input, World& world) override {
        this->check_world(world);
        Tick this_run = world.increment_change_tick();
        struct Finish {
            SystemMeta& meta;
            Tick tick;
            ~Finish() { meta.last_run = tick; }
        } finish{this->meta_, this_run};
        auto call = [&]<std::size_t... I>(std::index_sequence<I...>) -> decltype(auto) {
            if constexpr (Split::kHasInput) {
                using First = std::remove_cvref_t<
                    typename detail::FirstArg<typename detail::FnTraits<F>::Args>::type>;
                return f_(
                    detail::InputKind<First>::make(std::move(input)),
                    ParamTraits<P>::fetch(std::get<I>(*states_), world, this->meta_, this_run)...);
            } else {
                (void)input;
                return f_(
                    ParamTraits<P>::fetch(std::get<I>(*states_), world, this->meta_, this_run)...);
            }
        };
        if constexpr (std::is_same_v<typename detail::FnTraits<F>::Ret, korvath::Result<void>>) {
            korvath::Result<void> r = call(std::index_sequence_for<P...>{});
            if (!r) report_system_error(world, {this->meta_.name, fmt::format("{:#}", r.error())});
        } else {
            return call(std::index_sequence_for<P...>{});
        }
    }

    bool has_pending_deferred() const override {
        if (!this->meta_.has_deferred || !states_) return false;
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return (param_pending<P>(std::get<I>(*states_)) || ...);
        }
        (std::index_sequence_for<P...>{});
    }

    void apply_deferred(World& world) override {
        if (!this->meta_.has_deferred || !states_) return;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (ParamTraits<P>::apply(std::get<I>(*states_), world), ...);
        }
        (std::index_sequence_for<P...>{});
    }

private:
    F f_;
    std::optional<States> states_;
};

template <typename F>
auto make_system(F f, std::string name = {}) {
    return std::make_unique<FunctionSystem<std::decay_t<F>>>(std::move(f), std::move(name));
}

}  // namespace korvath::platform
