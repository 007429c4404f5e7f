#pragma once
// The twelve battlegrounds a run can take place in, with their enemy rosters and bosses.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tessmar/rogue/content/translate.hpp"

namespace tessmar::rogue::content {

struct RangedAttack {
    uint32_t spell = 0;
    float range = 18;
    float cast_time = 0;
};

struct EnemyKindDef {
    std::optional<RangedAttack> ranged;  // casters cast instead of striking
    std::string_view name;
    uint32_t entry = 0;  // the program's own creature entry, unique across zones
    uint32_t display = 0;
    float scale = 1;
    uint32_t creature_type = 7;  // 1 beast, 6 undead, 7 humanoid ...
    float health_factor = 1;
    float damage_factor = 1;
    float attack_interval = 2;
    float speed = 5;
    uint32_t experience = 1;
    float spawn_cost = 1;
    float unlock_minute = 0;  // infinity: never chosen by weight
    bool elite = false;
};

struct BossDef {
    std::string_view name;
    std::string_view yell;
    uint32_t entry = 0;
    uint32_t display = 0;
    float scale = 1;
    uint32_t creature_type = 7;
    float entry_minute = 0;
    float health_factor = 1;
    float damage_factor = 1;
    float speed = 5;
    bool final = false;
};

struct WorldPoint2 {
    float x = 0;
    float y = 0;
};

struct BossSpot {
    uint32_t boss = 0;
    float x = 0;
    float y = 0;
};

enum class Weather : uint32_t { none = 0, rain = 1, snow = 2, sandstorm = 3 };

struct ZoneDef {
    std::optional<float> distance;
    std::string_view key;
    std::string_view name;
    std::string_view subtitle;
    std::span<const BossSpot> boss_spots;
    std::span<const uint64_t> fixed_enemies;  // roster indices
    std::span<const WorldPoint2> outline;
    std::span<const WorldPoint2> extra_points;
    std::span<const EnemyKindDef> enemies;
    std::span<const BossDef> bosses;
    std::string_view loading_screen;
    std::string_view blurb;
    Weather weather = Weather::none;
    float weather_intensity = 0;
    uint32_t map_id = 0;
    uint32_t area_id = 0;
    float start_x = 0, start_y = 0, start_z = 0, start_facing = 0;
    float radius = 0;
    uint32_t hour = 12;
    float scaling = 1;         // the zone's difficulty
    float second_scaling = 0;  // late health growth
    bool indoor = false;
};

inline constexpr size_t zone_count = 12;

[[nodiscard]] std::span<const ZoneDef, zone_count> zone_table();

// Exact, case-sensitive match of the twelve keys; any other text gives 0.
[[nodiscard]] size_t zone_index_by_key(std::string_view key);
[[nodiscard]] const ZoneDef& zone_by_key(std::string_view key);

[[nodiscard]] std::string zone_display_name(const ZoneDef& z, const Translate& translate);
[[nodiscard]] std::string zone_subtitle(const ZoneDef& z, const Translate& translate);
[[nodiscard]] std::string zone_blurb(const ZoneDef& z, const Translate& translate);
[[nodiscard]] std::string enemy_kind_display_name(const EnemyKindDef& k, const Translate& translate);
[[nodiscard]] std::string boss_display_name(const BossDef& b, const Translate& translate);

// Pickup and marker objects of a run (item ids 9001 to 9013).
[[nodiscard]] std::string_view object_key(uint32_t item_id);
[[nodiscard]] std::string object_display_name(uint32_t item_id, const Translate& translate);

// The point nearest to `q` on the closed outline through `points` (`q` itself when empty).
[[nodiscard]] WorldPoint2 polygon_nearest_point(std::span<const WorldPoint2> points, WorldPoint2 q);

}  // namespace tessmar::rogue::content
