#pragma once
// A run of the start values the game tests use, on ground without terrain data.

#include "game_test_run.hpp"
#include "tessmar/rogue/game/ground.hpp"
#include "tessmar/rogue/game/run_create.hpp"

namespace tessmar::rogue::testing {

inline game::Run server_test_run() {
    static const game::GroundWithoutData ground(68);
    return game::zone_run_create(game::testing::start_values(), ground);
}

}  // namespace tessmar::rogue::testing
