#pragma once
// When an achievement is earned: progress against the save, awards, one-run feats, and the
// texts that announce an award.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tessmar/rogue/achievements/catalogue.hpp"

namespace tessmar::rogue::achievements {

// What the feats read of the run in progress.
struct RunFeatSnapshot {
    float clock = 0;
    uint32_t kills = 0;
    uint32_t guardians = 0;
    uint32_t caches_bought = 0;
    bool won = false;
    bool no_gear = false;
    bool full_reward = false;
};

// (current, target); none for feats. Reached when current >= target.
[[nodiscard]] std::optional<std::pair<uint64_t, uint64_t>> achievement_progress(const AchievementSave& save,
                                                                                const AchievementDef& def);

// Talent points a class has earned from its experience (51 at most).
[[nodiscard]] uint32_t talent_points_earned(uint32_t experience);

// Awards every achievement now reached that is not yet earned, in catalogue order.
[[nodiscard]] std::vector<const AchievementDef*> achievements_award(std::span<const AchievementDef> list,
                                                                    AchievementSave& save, bool dated, uint64_t time);

// Awards the one-run feats the snapshot passes, each dated `time`.
[[nodiscard]] std::vector<const AchievementDef*> achievements_check_run(std::span<const AchievementDef> list,
                                                                        AchievementSave& save,
                                                                        const RunFeatSnapshot& run, uint64_t time);

// The wall clock in whole seconds since 1970, 0 before it.
[[nodiscard]] uint64_t unix_now_secs();

[[nodiscard]] std::string achievement_earned_text(const AchievementDef& def, const content::Translate& translate);
[[nodiscard]] std::string achievement_event_json(const AchievementDef& def);
// "1 Jan 1970": the UTC date of a time.
[[nodiscard]] std::string date_text(uint64_t seconds, const content::Translate& translate);

}  // namespace tessmar::rogue::achievements
