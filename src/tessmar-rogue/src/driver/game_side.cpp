#include "tessmar/rogue/startup.hpp"

namespace tessmar::rogue {

GameSide game_side_start(std::unique_ptr<ServerHooks> hooks, StartHero start, uint64_t seed,
                         EnvironmentLookup environment) {
    auto built = server_build(std::move(hooks), std::move(start), seed, std::move(environment));
    auto thread = server_spawn_thread(built.server);
    return GameSide{std::move(built), std::move(thread)};
}

}  // namespace tessmar::rogue
