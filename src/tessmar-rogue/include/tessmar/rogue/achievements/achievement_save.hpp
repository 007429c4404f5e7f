#pragma once
// What achievements read and write of the player's save.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessmar::rogue::achievements {

struct ClassRecord {
    uint32_t runs_played = 0;
    uint32_t runs_won = 0;
};

// 0 enemies slain, 1 gold collected, 2 guardians slain, 3 bosses slain, 4 runs played, 5 runs
// won, 6 caches bought.
enum class LifetimeCounter : uint8_t { kills = 0, gold, guardians, bosses, runs, wins, caches };
inline constexpr size_t lifetime_counter_count = 7;

struct AchievementSave {
    std::vector<ClassRecord> class_records;
    std::vector<std::pair<uint8_t, uint64_t>> open_zones;  // (class id, number of open zones)
    std::vector<uint32_t> owned_gear;                      // ascending
    std::vector<std::pair<uint32_t, uint8_t>> talent_experience;  // (experience, class id)
    std::vector<std::pair<std::string, uint8_t>> codex_seen;      // (entry key, level)
    std::set<std::string> earned;                                 // byte-wise order
    std::vector<std::pair<std::string, uint64_t>> earned_dates;   // sorted by key
    std::set<std::pair<uint8_t, uint64_t>> cleared_zones;         // (class id, zone index)
    std::array<uint64_t, lifetime_counter_count> lifetime{};
};

// Records an earned key (and, when `dated`, its time unless one is recorded); answers whether
// the key was new.
bool save_mark_achievement(AchievementSave& save, std::string_view key, bool dated, uint64_t time);

}  // namespace tessmar::rogue::achievements
