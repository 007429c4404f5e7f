// The program entry of Mirefall: the built-in game server starts first, the client then logs
// on to it by itself with the environment the server hands over.

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "korvath/app/run_client.hpp"
#include "tessmar/rogue/startup.hpp"

namespace {

// Milliseconds since 1970, or 1 when the clock stands before that date.
uint64_t wall_clock_seed() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return ms > 0 ? static_cast<uint64_t>(ms) : 1;
}

std::optional<std::string> env_value(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

int main() {
    using namespace tessmar::rogue;
    auto shared = std::make_shared<RogueShared>();
    const GameSide game = game_side_start(
        hooks_build(shared, autopick_switch(std::getenv("ZAT_ROGUE_AUTOPICK"))), StartHero{},
        wall_clock_seed(), env_value);
    const auto realm = env_value("ZAT_REALM");
    const auto hero = env_value("ZAT_CHAR");
    for (const auto& [name, value] : client_logon_env(realm, hero)) ::setenv(name.c_str(), value.c_str(), 1);
    ::setenv("ZAT_ALLOW_ACCOUNT", "1", 1);

    korvath::app::BuildInfo build;
    build.version = "0.2.0";
    build.describe = KORVATH_DESCRIBE;
    build.commit = KORVATH_COMMIT;
    build.short_commit = build.commit.substr(0, 8);
    build.date = KORVATH_BUILD_DATE;
    build.profile = KORVATH_PROFILE;
    return korvath::app::run_client(build);
}
