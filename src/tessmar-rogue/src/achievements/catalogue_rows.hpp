#pragma once
// The written-out rows of the achievement catalogue.

#include <array>
#include <cstdint>
#include <string_view>

#include "tessmar/rogue/achievements/catalogue.hpp"

namespace tessmar::rogue::achievements {

struct ZoneAchievementRow {
    std::string_view icon;
    uint32_t points = 0;
};

// Collection, feat and lifetime rows. `count` fills {n} when the text has it.
struct FixedRow {
    std::string_view key;
    std::string_view name;
    std::string_view text;
    uint64_t count = 0;
    std::string_view icon;
    uint32_t points = 0;
    AchievementCondition condition;
    AchievementGroup group = AchievementGroup::collection;
};

// By zone index.
inline constexpr std::array<ZoneAchievementRow, 12> zone_achievement_rows{{
    {"INV_Misc_Bandana_03", 10},  // elwynn
    {"Spell_Shadow_RaiseDead", 10},  // duskwood
    {"INV_BannerPVP_02", 10},  // wsg
    {"Ability_Hunter_Pet_Raptor", 10},  // ungoro
    {"INV_Misc_Head_Troll_02", 10},  // ab
    {"Ability_Warrior_SavageBlow", 15},  // feralas
    {"INV_Misc_Head_Troll_01", 15},  // arena
    {"Spell_Holy_HolySmite", 15},  // sm
    {"INV_Misc_Head_Dragon_Blue", 15},  // av
    {"INV_Misc_Head_Dragon_Black", 20},  // brm
    {"INV_Misc_AhnQirajTrinket_01", 25},  // aq
    {"INV_Misc_Head_Scourge_01", 30},  // naxx
}};

inline constexpr uint64_t talent_points_per_class = 51;
// The target of the whole armory: counted from the gear ids when a list is built.
inline constexpr uint64_t all_gear_pieces = 0;

// Collection, feat and lifetime achievements, in catalogue order.
inline constexpr std::array<FixedRow, 30> fixed_achievement_rows{{
    {"talents:1", "Fully Talented", "Earn all {n} talent points with one class.", 51, "INV_Misc_Book_11", 25, {.kind = AchievementKind::talents, .value = 1}, AchievementGroup::heroes},
    {"talents:9", "Master of All", "Earn all {n} talent points with every class.", 51, "INV_Misc_Book_07", 50, {.kind = AchievementKind::talents, .value = 9}, AchievementGroup::heroes},
    {"pieces:25", "Collector", "Collect {n} pieces of gear, of any class.", 25, "INV_Chest_Chain", 10, {.kind = AchievementKind::gear_count, .value = 25}, AchievementGroup::collection},
    {"pieces:100", "Hoarder", "Collect {n} pieces of gear, of any class.", 100, "INV_Chest_Plate16", 10, {.kind = AchievementKind::gear_count, .value = 100}, AchievementGroup::collection},
    {"pieces:250", "Curator", "Collect {n} pieces of gear, of any class.", 250, "INV_Helmet_08", 25, {.kind = AchievementKind::gear_count, .value = 250}, AchievementGroup::collection},
    {"pieces:all", "The Whole Armory", "Collect every piece of gear of every class.", 0, "INV_Helmet_74", 50, {.kind = AchievementKind::gear_count, .value = all_gear_pieces}, AchievementGroup::collection},
    {"legendaryset", "Legendary", "Collect every legendary piece of one class.", 0, "INV_Sword_39", 25, {.kind = AchievementKind::legendary_set}, AchievementGroup::collection},
    {"codex:50", "Jeweler's Eye", "See half of the codex's rings, trinkets and amulets.", 0, "INV_Jewelry_Ring_15", 10, {.kind = AchievementKind::codex_share, .value = 50}, AchievementGroup::collection},
    {"codex:100", "Every Bauble", "See every ring, trinket and amulet in the codex.", 0, "INV_Jewelry_Necklace_AhnQiraj_02", 25, {.kind = AchievementKind::codex_share, .value = 100}, AchievementGroup::collection},
    {"feat:kills2500", "Slaughterhouse", "Slay 2,500 enemies in one run.", 0, "Ability_Whirlwind", 10, {.kind = AchievementKind::feat, .value = 2500, .feat = FeatKind::kills}, AchievementGroup::feats},
    {"feat:kills6000", "Carnage", "Slay 6,000 enemies in one run.", 0, "Spell_Shadow_DeathScream", 25, {.kind = AchievementKind::feat, .value = 6000, .feat = FeatKind::kills}, AchievementGroup::feats},
    {"feat:lairs", "Lair Breaker", "Slay four guardians before 8:00 in one run.", 0, "Ability_Hunter_Pet_Bear", 25, {.kind = AchievementKind::feat, .value = 0, .feat = FeatKind::early_guardians}, AchievementGroup::feats},
    {"feat:endless25", "Overtime", "Survive to 25:00 in endless mode.", 0, "INV_Misc_PocketWatch_01", 10, {.kind = AchievementKind::feat, .value = 1500, .feat = FeatKind::endless}, AchievementGroup::feats},
    {"feat:endless30", "Unending", "Survive to 30:00 in endless mode.", 0, "INV_Misc_PocketWatch_02", 25, {.kind = AchievementKind::feat, .value = 1800, .feat = FeatKind::endless}, AchievementGroup::feats},
    {"feat:endless40", "Deathless Hour", "Survive to 40:00 in endless mode.", 0, "Spell_Nature_TimeStop", 50, {.kind = AchievementKind::feat, .value = 2400, .feat = FeatKind::endless}, AchievementGroup::feats},
    {"feat:bare", "Bare Knuckles", "Win a run wearing no gear.", 0, "INV_Shirt_White_01", 25, {.kind = AchievementKind::feat, .value = 0, .feat = FeatKind::bare}, AchievementGroup::feats},
    {"feat:thrifty", "Thrifty", "Win a run without buying a cache.", 0, "INV_Box_01", 25, {.kind = AchievementKind::feat, .value = 0, .feat = FeatKind::thrifty}, AchievementGroup::feats},
    {"feat:odds", "Against the Odds", "Win a run with the Run Options at their full reward.", 0, "Spell_Holy_DivineIntervention", 50, {.kind = AchievementKind::feat, .value = 0, .feat = FeatKind::full_reward}, AchievementGroup::feats},
    {"count:kills10k", "Exterminator", "Slay 10,000 enemies.", 0, "INV_Sword_04", 10, {.kind = AchievementKind::lifetime, .value = 10000, .counter = LifetimeCounter::kills}, AchievementGroup::lifetime},
    {"count:kills100k", "Scourge of Velgard", "Slay 100,000 enemies.", 0, "INV_Sword_39", 25, {.kind = AchievementKind::lifetime, .value = 100000, .counter = LifetimeCounter::kills}, AchievementGroup::lifetime},
    {"count:kills1m", "A Million Dead", "Slay 1,000,000 enemies.", 0, "Spell_Shadow_RaiseDead", 50, {.kind = AchievementKind::lifetime, .value = 1000000, .counter = LifetimeCounter::kills}, AchievementGroup::lifetime},
    {"count:gold5k", "Pocket Change", "Collect 5,000 gold.", 0, "INV_Misc_Coin_02", 10, {.kind = AchievementKind::lifetime, .value = 5000, .counter = LifetimeCounter::gold}, AchievementGroup::lifetime},
    {"count:gold50k", "Treasure Hunter", "Collect 50,000 gold.", 0, "INV_Misc_Coin_01", 25, {.kind = AchievementKind::lifetime, .value = 50000, .counter = LifetimeCounter::gold}, AchievementGroup::lifetime},
    {"count:guardians100", "Lair Raider", "Slay 100 guardians.", 0, "Ability_Hunter_Pet_Wolf", 10, {.kind = AchievementKind::lifetime, .value = 100, .counter = LifetimeCounter::guardians}, AchievementGroup::lifetime},
    {"count:guardians500", "Warden's Bane", "Slay 500 guardians.", 0, "Ability_Hunter_Pet_Gorilla", 25, {.kind = AchievementKind::lifetime, .value = 500, .counter = LifetimeCounter::guardians}, AchievementGroup::lifetime},
    {"count:bosses100", "Boss Hunter", "Slay 100 bosses.", 0, "INV_Misc_Head_Dragon_01", 10, {.kind = AchievementKind::lifetime, .value = 100, .counter = LifetimeCounter::bosses}, AchievementGroup::lifetime},
    {"count:caches100", "Cache Cracker", "Buy 100 caches.", 0, "INV_Box_02", 10, {.kind = AchievementKind::lifetime, .value = 100, .counter = LifetimeCounter::caches}, AchievementGroup::lifetime},
    {"count:runs10", "Regular", "Play 10 runs.", 0, "INV_Misc_Note_01", 10, {.kind = AchievementKind::lifetime, .value = 10, .counter = LifetimeCounter::runs}, AchievementGroup::lifetime},
    {"count:runs100", "Veteran", "Play 100 runs.", 0, "INV_Misc_Book_09", 10, {.kind = AchievementKind::lifetime, .value = 100, .counter = LifetimeCounter::runs}, AchievementGroup::lifetime},
    {"count:wins50", "Conqueror", "Win 50 runs.", 0, "INV_BannerPVP_01", 25, {.kind = AchievementKind::lifetime, .value = 50, .counter = LifetimeCounter::wins}, AchievementGroup::lifetime},
}};

}  // namespace tessmar::rogue::achievements
