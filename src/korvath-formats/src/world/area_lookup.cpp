#include "korvath/formats/world/area_lookup.hpp"

#include <cmath>

#include "game_data/names.hpp"

namespace korvath::formats {

bool area_flag1_inherited(const AreaTableCatalog& areas, uint32_t area_id) {
    const AreaTableRecord* a = area_table_get(areas, area_id);
    if (!a) return false;
    if (a->flags & 0x2) return a->flags & 0x1;
    const AreaTableRecord* parent = area_table_get(areas, a->parent_area_id);
    return (parent ? parent->flags : a->flags) & 0x1;
}

std::optional<uint32_t> area_zone_root(const AreaTableCatalog& areas, uint32_t area_id) {
    uint32_t current = area_id;
    for (int i = 0; i < 8; ++i) {
        const AreaTableRecord* a = area_table_get(areas, current);
        if (!a) return std::nullopt;
        if (a->parent_area_id == 0) return current;
        current = a->parent_area_id;
    }
    return std::nullopt;
}

std::optional<uint32_t> area_id_by_name(const AreaTableCatalog& areas, std::string_view name) {
    std::optional<uint32_t> last;
    for (uint32_t id : areas.file_order) {
        const AreaTableRecord* a = area_table_get(areas, id);
        if (!a || !detail::equal_ignoring_ascii_case(a->name, name)) continue;
        if (a->parent_area_id == 0) return id;
        last = id;
    }
    return last;
}

bool area_trigger_contains(const AreaTriggerRecord& t, AreaTriggerPoint p) {
    if (t.radius != 0.0f) {
        const float dx = p.x - t.x, dy = p.y - t.y, dz = p.z - t.z;
        return t.radius * t.radius >= dx * dx + dy * dy + dz * dz;
    }
    const float s = std::sin(t.box_yaw), c = std::cos(t.box_yaw);
    const float dx = p.x - t.x, dy = p.y - t.y, dz = p.z - t.z;
    const float u = c * dx + s * dy;
    const float v = c * dy - s * dx;
    const float hl = t.box_length / 2, hw = t.box_width / 2, hh = t.box_height / 2;
    return u > -hl && u < hl && v > -hw && v < hw && dz > -hh && dz < hh;
}

const std::vector<AreaTriggerRecord>& area_triggers_of_map(const AreaTriggerCatalog& triggers,
                                                           uint32_t map_id) {
    static const std::vector<AreaTriggerRecord> kNone;
    auto it = triggers.by_map.find(map_id);
    return it == triggers.by_map.end() ? kNone : it->second;
}

const AreaTriggerRecord* area_trigger_find(const AreaTriggerCatalog& triggers, uint32_t map_id,
                                           AreaTriggerPoint p) {
    for (const auto& t : area_triggers_of_map(triggers, map_id))
        if (area_trigger_contains(t, p)) return &t;
    return nullptr;
}

}  // namespace korvath::formats
