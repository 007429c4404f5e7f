#pragma once
// Experience and level-up of the hero.

#include <cstdint>

namespace tessmar::rogue::game {

struct Run;

inline constexpr uint32_t level_cap = 99;

// Experience a hero of level L needs for the next level: round(0.35 e² + 4 e + 5), e = L − 1.
[[nodiscard]] uint32_t level_need(uint32_t level);

// Adds experience, turning whole requirements into levels one at a time (each recomputes the
// hero, says what it gave and heals 20 %), then mirrors experience and level to the client.
void run_grant_xp(Run& run, uint32_t amount);

}  // namespace tessmar::rogue::game
