#include "tessmar/rogue/content/zones.hpp"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace tessmar::rogue::content {

size_t zone_index_by_key(std::string_view key) {
    const auto zones = zone_table();
    for (size_t i = 0; i < zones.size(); ++i) {
        if (zones[i].key == key) return i;
    }
    return 0;
}

const ZoneDef& zone_by_key(std::string_view key) { return zone_table()[zone_index_by_key(key)]; }

std::string zone_display_name(const ZoneDef& z, const Translate& translate) {
    return translated_or(translate, fmt::format("zone.{}.name", z.key), z.name);
}

std::string zone_subtitle(const ZoneDef& z, const Translate& translate) {
    return translated_or(translate, fmt::format("zone.{}.subtitle", z.key), z.subtitle);
}

std::string zone_blurb(const ZoneDef& z, const Translate& translate) {
    return translated_or(translate, fmt::format("zone.{}.blurb", z.key), z.blurb);
}

std::string enemy_kind_display_name(const EnemyKindDef& k, const Translate& translate) {
    return translated_or(translate, fmt::format("enemy.{}", k.entry), k.name);
}

std::string boss_display_name(const BossDef& b, const Translate& translate) {
    return translated_or(translate, fmt::format("boss.{}.name", b.entry), b.name);
}

namespace {

struct ObjectRow {
    uint32_t first;
    uint32_t last;
    std::string_view key;
    std::string_view name;
};

constexpr ObjectRow object_rows[] = {
    {9001, 9003, "xp", "Experience"},         {9004, 9004, "gold", "Gold"},
    {9005, 9005, "cache", "Battleground Cache"}, {9006, 9006, "rune_speed", "Speed Rune"},
    {9007, 9007, "rune_berserk", "Berserker Rune"}, {9008, 9008, "rune_restore", "Restoration Rune"},
    {9009, 9011, "magnet", "Magnet"},         {9012, 9012, "lightwell", "Lightwell"},
    {9013, 9013, "edge", "Edge of the Battlefield"},
};
constexpr ObjectRow other_object{0, 0, "object", "Object"};

const ObjectRow& object_row(uint32_t item_id) {
    for (const ObjectRow& row : object_rows) {
        if (item_id >= row.first && item_id <= row.last) return row;
    }
    return other_object;
}

}  // namespace

std::string_view object_key(uint32_t item_id) { return object_row(item_id).key; }

std::string object_display_name(uint32_t item_id, const Translate& translate) {
    const ObjectRow& row = object_row(item_id);
    return translated_or(translate, fmt::format("object.{}", row.key), row.name);
}

WorldPoint2 polygon_nearest_point(std::span<const WorldPoint2> points, WorldPoint2 q) {
    if (points.empty()) return q;
    WorldPoint2 best = q;
    float best_d2 = std::numeric_limits<float>::max();
    const size_t n = points.size();
    for (size_t e = 0; e < n; ++e) {
        // Edges (P0,P1) .. (Pn-2,Pn-1), then the closing edge (Pn-1,P0).
        const WorldPoint2 a = e + 1 < n ? points[e] : points[n - 1];
        const WorldPoint2 b = e + 1 < n ? points[e + 1] : points[0];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float len2 = std::max(dx * dx + dy * dy, 0.000001f);
        float t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / len2;
        t = std::clamp(t, 0.0f, 1.0f);
        const WorldPoint2 c{a.x + t * dx, a.y + t * dy};
        const float d2 = (c.x - q.x) * (c.x - q.x) + (c.y - q.y) * (c.y - q.y);
        if (d2 < best_d2) {
            best_d2 = d2;
            best = c;
        }
    }
    return best;
}

}  // namespace tessmar::rogue::content
