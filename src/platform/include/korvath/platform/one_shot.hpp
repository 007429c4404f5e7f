#pragma once
// One-shot systems: registered once (each registration its own instance with its own state),
// run on demand with an input value. Their commands are applied before the run returns.
//
//   SystemId id = register_system(world, on_login_edge);   // void(In<SessionEvent>, ...)
//   auto r = run_system_with(world, id, SessionEvent{...});
//   if (!r) log.error("did not run: {}", r.error().message);

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "korvath/platform/commands.hpp"
#include "korvath/platform/system.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::platform {

struct SystemId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::uint64_t bits() const { return (std::uint64_t(generation) << 32) | index; }
    friend bool operator==(SystemId, SystemId) = default;
};

// Why a registered system did not run.
enum class RunSystemErrorKind { NotRegistered, Recursive, WrongType, InvalidParams, Skipped };
struct RunSystemError {
    RunSystemErrorKind kind;
    std::string message;
};

namespace detail {

struct RegisteredSystem {
    std::unique_ptr<SystemBase> system;  // null while running
    TypeIndex input = 0, output = 0;
    std::uint32_t generation = 1;
    bool live = false;
    std::string name;
};

struct SystemRegistry {
    std::vector<RegisteredSystem> slots;
    std::vector<std::uint32_t> free;

    SystemId add(std::unique_ptr<SystemBase> system, TypeIndex input, TypeIndex output);
    bool remove(SystemId id);
    RegisteredSystem* find(SystemId id);
};

RunSystemError run_error(RunSystemErrorKind kind, SystemId id, const std::string& name,
                         const std::string& detail);

}  // namespace detail

template <typename F>
SystemId register_system(World& world, F f, std::string name = {}) {
    using Fn = std::decay_t<F>;
    auto system = make_system(Fn(std::move(f)), std::move(name));
    return world.systems().add(std::move(system), type_index<SystemInputOf<Fn>>(),
                               type_index<SystemOutputOf<Fn>>());
}

inline bool unregister_system(World& world, SystemId id) { return world.systems().remove(id); }

template <typename Out = void, typename Input>
std::expected<Out, RunSystemError> run_system_with(World& world, SystemId id, Input input) {
    using Kind = RunSystemErrorKind;
    auto* slot = world.systems().find(id);
    if (!slot) return std::unexpected(detail::run_error(Kind::NotRegistered, id, "", ""));
    if (!slot->system)
        return std::unexpected(detail::run_error(Kind::Recursive, id, slot->name, ""));
    if (slot->input != type_index<Input>() || slot->output != type_index<Out>())
        return std::unexpected(detail::run_error(Kind::WrongType, id, slot->name, ""));

    std::unique_ptr<SystemBase> taken = std::move(slot->system);
    struct PutBack {
        World& world;
        SystemId id;
        std::unique_ptr<SystemBase>& system;
        ~PutBack() {
            // The system may have unregistered itself meanwhile; then it is dropped.
            if (auto* s = world.systems().find(id); s && !s->system) s->system = std::move(system);
        }
    } put_back{world, id, taken};

    auto& sys = static_cast<System<Input, Out>&>(*taken);
    sys.initialize(world);
    if (auto err = sys.validate(world)) {
        return std::unexpected(detail::run_error(err->skip ? Kind::Skipped : Kind::InvalidParams,
                                                 id, sys.name(), err->describe()));
    }
    if constexpr (std::is_void_v<Out>) {
        sys.run(std::move(input), world);
        sys.apply_deferred(world);
        return {};
    } else {
        Out out = sys.run(std::move(input), world);
        sys.apply_deferred(world);
        return out;
    }
}

template <typename Out = void>
std::expected<Out, RunSystemError> run_system(World& world, SystemId id) {
    return run_system_with<Out>(world, id, NoInput{});
}

namespace detail {
void log_run_failure(const RunSystemError& error);
}

template <typename Input>
void Commands::run_system_with(SystemId id, Input input) {
    queue([id, in = std::move(input)](World& w) mutable {
        auto r = platform::run_system_with(w, id, std::move(in));
        if (!r) detail::log_run_failure(r.error());
    });
}

}  // namespace korvath::platform

template <>
struct fmt::formatter<korvath::platform::SystemId> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(korvath::platform::SystemId id, Ctx& ctx) const {
        return fmt::format_to(ctx.out(), "SystemId({}v{})", id.index, id.generation);
    }
};
