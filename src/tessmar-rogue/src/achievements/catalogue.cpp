#include "tessmar/rogue/achievements/catalogue.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <mutex>

#include "achievements/catalogue_rows.hpp"
#include "achievements/gear_ids.hpp"
#include "tessmar/rogue/content/heroes.hpp"
#include "tessmar/rogue/content/zones.hpp"
#include "tessmar/rogue/jewelry/template_fill.hpp"

namespace tessmar::rogue::achievements {
namespace {

using jewelry::fill_placeholder;

constexpr uint64_t wall_zone = 10;
constexpr uint32_t champion_points = 25;
constexpr uint32_t class_points = 10;
constexpr uint32_t wall_points = 25;

std::string tr(const content::Translate& translate, std::string_view english) {
    return content::translated_or(translate, english, english);
}

std::string final_boss_name(const content::ZoneDef& zone, const content::Translate& translate) {
    for (const content::BossDef& boss : zone.bosses) {
        if (boss.final) return content::boss_display_name(boss, translate);
    }
    return tr(translate, "its final boss");
}

std::string zone_text(const content::Translate& translate, std::string_view english, const std::string& boss,
                      const std::string& zone) {
    return fill_placeholder(fill_placeholder(tr(translate, english), "boss", boss), "zone", zone);
}

void add_zone_rows(std::vector<AchievementDef>& list, const content::Translate& translate) {
    const auto zones = content::zone_table();
    for (size_t z = 0; z < zones.size(); ++z) {
        const std::string zone = content::zone_display_name(zones[z], translate);
        list.push_back({.key = fmt::format("zone:{}", zones[z].key),
                        .name = zone,
                        .text = zone_text(translate, "Defeat {boss} in {zone} with any class.",
                                          final_boss_name(zones[z], translate), zone),
                        .condition = {.kind = AchievementKind::zone_any_class, .zone = z},
                        .icon = std::string(zone_achievement_rows[z].icon),
                        .points = zone_achievement_rows[z].points,
                        .group = AchievementGroup::zones});
    }
    for (size_t z = 0; z < zones.size(); ++z) {
        const std::string zone = content::zone_display_name(zones[z], translate);
        list.push_back({.key = fmt::format("zone9:{}", zones[z].key),
                        .name = fill_placeholder(tr(translate, "Champion of {zone}"), "zone", zone),
                        .text = zone_text(translate, "Defeat {boss} in {zone} with all nine classes.",
                                          final_boss_name(zones[z], translate), zone),
                        .condition = {.kind = AchievementKind::zone_all_classes, .zone = z},
                        .icon = std::string(zone_achievement_rows[z].icon),
                        .points = champion_points,
                        .group = AchievementGroup::zones});
    }
}

void add_class_rows(std::vector<AchievementDef>& list, const content::Translate& translate) {
    for (uint8_t id : class_ids) {
        const content::ClassDef& cls = content::class_info(id);
        const std::string name = content::class_display_name(cls, translate);
        list.push_back({.key = fmt::format("class:{}", cls.key),
                        .name = fill_placeholder(tr(translate, "{class} Victorious"), "class", name),
                        .text = fill_placeholder(tr(translate, "Win a run with a {class}."), "class", name),
                        .condition = {.kind = AchievementKind::class_won, .class_id = id},
                        .icon = std::string(cls.icon),
                        .points = class_points,
                        .group = AchievementGroup::heroes});
    }
    const std::string boss = content::translated_or(translate, "boss.1194.name", "C'Thun");
    const std::string zone = content::translated_or(translate, "zone.aq.name", "Gates of Ahn'Qiraj");
    for (uint8_t id : class_ids) {
        const content::ClassDef& cls = content::class_info(id);
        const std::string name = content::class_display_name(cls, translate);
        list.push_back(
            {.key = fmt::format("classlast:{}", cls.key),
             .name = fill_placeholder(tr(translate, "{class} of the Scarab Wall"), "class", name),
             .text = fill_placeholder(zone_text(translate, "Defeat {boss} at {zone} with a {class}.", boss, zone), "class",
                                      name),
             .condition = {.kind = AchievementKind::class_zone, .class_id = id, .zone = wall_zone},
             .icon = std::string(cls.icon),
             .points = wall_points,
             .group = AchievementGroup::heroes});
    }
}

uint64_t all_gear_count() {
    uint64_t total = 0;
    for (uint8_t id : class_ids) total += gear_ids_of_class(id).size();
    return total;
}

}  // namespace

std::vector<uint32_t> gear_ids_of_class(uint8_t class_id) {
    std::vector<uint32_t> ids;
    const uint32_t positions = gear_position_count(class_id);
    for (uint32_t tier : gear_tier_order) {
        for (uint32_t p = 0; p < positions; ++p) ids.push_back(gear_item_id(class_id, p, tier));
    }
    return ids;
}

std::vector<AchievementDef> achievements_build(const content::Translate& translate) {
    std::vector<AchievementDef> list;
    list.reserve(achievement_count);
    add_zone_rows(list, translate);
    add_class_rows(list, translate);
    for (const FixedRow& row : fixed_achievement_rows) {
        AchievementDef def{.key = std::string(row.key),
                           .name = tr(translate, row.name),
                           .text = fill_placeholder(tr(translate, row.text), "n", fmt::format("{}", row.count)),
                           .condition = row.condition,
                           .icon = std::string(row.icon),
                           .points = row.points,
                           .group = row.group};
        if (row.key == "pieces:all") def.condition.value = all_gear_count();
        list.push_back(std::move(def));
    }
    return list;
}

std::span<const AchievementDef> achievements_all(size_t language, const content::Translate& translate) {
    // Process-wide: one list per language, built once and never changed.
    static std::array<std::once_flag, language_count> built;
    static std::array<std::vector<AchievementDef>, language_count> lists;
    const size_t i = std::min(language, language_count - 1);
    std::call_once(built[i], [&] { lists[i] = achievements_build(translate); });
    return lists[i];
}

const AchievementDef* achievement_by_key(std::span<const AchievementDef> list, std::string_view key) {
    const auto it = std::ranges::find(list, key, &AchievementDef::key);
    return it == list.end() ? nullptr : &*it;
}

uint32_t achievements_total_points(std::span<const AchievementDef> list) {
    uint32_t sum = 0;
    for (const AchievementDef& def : list) sum += def.points;
    return sum;
}

uint32_t achievements_earned_points(std::span<const AchievementDef> list, const AchievementSave& save) {
    uint32_t sum = 0;
    for (const AchievementDef& def : list) {
        if (save.earned.contains(def.key)) sum += def.points;
    }
    return sum;
}

}  // namespace tessmar::rogue::achievements
