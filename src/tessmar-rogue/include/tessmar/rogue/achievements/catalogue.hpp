#pragma once
// The 72 account-wide achievements: keys, texts in the current language, icons, points and the
// condition each one tests.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tessmar/rogue/achievements/achievement_save.hpp"
#include "tessmar/rogue/content/translate.hpp"

namespace tessmar::rogue::achievements {

enum class AchievementKind : uint8_t {
    zone_any_class = 0,
    zone_all_classes = 1,
    class_won = 2,
    class_zone = 3,
    talents = 4,
    gear_count = 5,
    legendary_set = 6,
    codex_share = 7,
    lifetime = 8,
    feat = 9,
};

enum class AchievementGroup : uint8_t { zones = 0, heroes = 1, collection = 2, feats = 3, lifetime = 4 };

// 0 enemies in one run, 1 four guardians early, 2 endless survival, 3 won wearing no gear,
// 4 won without buying a cache, 5 won at full reward.
enum class FeatKind : uint32_t { kills = 0, early_guardians, endless, bare, thrifty, full_reward };

// The condition and its payload: `value` holds the zone index, class id, class count, piece
// count, codex percentage, counter target or feat parameter as the kind needs.
struct AchievementCondition {
    AchievementKind kind = AchievementKind::feat;
    uint8_t class_id = 0;
    uint64_t zone = 0;
    uint64_t value = 0;
    LifetimeCounter counter = LifetimeCounter::kills;
    FeatKind feat = FeatKind::kills;
};

struct AchievementDef {
    std::string key;
    std::string name;
    std::string text;
    AchievementCondition condition;
    std::string icon;
    uint32_t points = 0;
    AchievementGroup group = AchievementGroup::zones;
};

inline constexpr size_t achievement_count = 72;
inline constexpr size_t language_count = 14;

// A new list in the given language.
[[nodiscard]] std::vector<AchievementDef> achievements_build(const content::Translate& translate);

// The list of a language index (13 and above share the last), built on first use with the
// translation given then and kept for the life of the process.
[[nodiscard]] std::span<const AchievementDef> achievements_all(size_t language, const content::Translate& translate);

[[nodiscard]] const AchievementDef* achievement_by_key(std::span<const AchievementDef> list, std::string_view key);
[[nodiscard]] uint32_t achievements_total_points(std::span<const AchievementDef> list);
[[nodiscard]] uint32_t achievements_earned_points(std::span<const AchievementDef> list, const AchievementSave& save);

// A class's gear item ids: tiers 0, 1, 2, 3, 5, 4, each over every position of the class.
[[nodiscard]] std::vector<uint32_t> gear_ids_of_class(uint8_t class_id);

// The class ids of the nine classes, in class table order.
inline constexpr std::array<uint8_t, 9> class_ids{1, 2, 3, 4, 5, 7, 8, 9, 11};

}  // namespace tessmar::rogue::achievements
