#pragma once
// The game side's start-up: the hooks object, the client's log-on environment, the start-up
// test hero, and the built-in server with its running thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tessmar/rogue/hero_entry.hpp"
#include "tessmar/rogue/server.hpp"
#include "tessmar/rogue/server_hooks.hpp"
#include "tessmar/rogue/shared_state.hpp"

namespace tessmar::rogue {

using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;

// Whether the value of ZAT_ROGUE_AUTOPICK turns the automatic pick on: exactly "1".
bool autopick_switch(const char* value);

// The hooks over `shared`. With `autopick` a "choices" event is answered with the first card
// once more than 1.5 s have passed; `now` is the monotonic clock (the steady clock unless a
// test gives its own).
std::unique_ptr<ServerHooks> hooks_build(std::shared_ptr<RogueShared> shared, bool autopick,
                                         MonotonicClock now = {});

// ZAT_USER, ZAT_PASS, ZAT_HOST, then ZAT_REALM and ZAT_CHAR when given, in that order.
std::vector<std::pair<std::string, std::string>> client_logon_env(
    std::optional<std::string_view> realm, std::optional<std::string_view> hero);

// "Tester", a hero never kept in the save, of the named class (warrior when unknown) and race
// (the class's first allowed race when unknown or not allowed); names match in any case.
HeroEntry test_hero_build(std::string_view class_name, std::string_view race_name);

// The English name of the key's zone (the first zone's for an unknown key); it is the name of
// the zone's realm.
std::string_view zone_name_by_key(std::string_view key);

// The running server: dials reach it and its thread ticks while this lasts.
struct GameSide {
    BuiltServer built;
    ServerThread thread;
};

// Builds the server, registers it under its local host name and starts its thread.
GameSide game_side_start(std::unique_ptr<ServerHooks> hooks, StartHero start, uint64_t seed,
                         EnvironmentLookup environment = {});

}  // namespace tessmar::rogue
