#pragma once
// The talent experience a run earns: seven parts from its outcome, and the share of them not
// yet awarded.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tessmar/rogue/mods/run_options.hpp"

namespace tessmar::rogue::server {

inline constexpr std::array<std::string_view, 7> EXPERIENCE_PART_LABELS{
    "Time survived", "Kills", "Bosses slain", "Victory", "Zone bonus", "Run Options",
    "Veteran's Lessons"};

using ExperienceParts = std::array<int64_t, 7>;

// What the parts are computed from.
struct RunOutcome {
    float clock = 0;  // seconds
    uint32_t kills = 0;
    uint32_t boss_kills = 0;
    bool victory = false;
    size_t zone_index = 0;
    mods::RunOptions options = mods::DEFAULT_RUN_OPTIONS;
    float multiplier = 0;  // the run's talent-experience multiplier
};

ExperienceParts experience_parts(const RunOutcome& outcome);

// The experience gained since the parts last awarded (never below 0); `awarded` becomes
// `parts`.
int64_t experience_award(ExperienceParts& awarded, const ExperienceParts& parts);

}  // namespace tessmar::rogue::server
