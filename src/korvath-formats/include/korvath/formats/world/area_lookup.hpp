#pragma once
// Lookups over the shared area and area-trigger catalogs.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "korvath/formats/world/map_catalog.hpp"

namespace korvath::formats {

// Bit 0x1 of the area's flags, or of its direct parent's unless the area has bit 0x2.
bool area_flag1_inherited(const AreaTableCatalog& areas, uint32_t area_id);

// The top-level area above the area (itself when top-level); none past 8 levels or when absent.
std::optional<uint32_t> area_zone_root(const AreaTableCatalog& areas, uint32_t area_id);

// The area whose localized name equals `name` ignoring ASCII case: the first in file order
// that is top-level (parent 0), else the last match in file order; none without a match.
std::optional<uint32_t> area_id_by_name(const AreaTableCatalog& areas, std::string_view name);

struct AreaTriggerPoint {
    float x = 0, y = 0, z = 0;
};

// Inside the trigger's sphere (radius not 0, border included), else inside its turned box.
bool area_trigger_contains(const AreaTriggerRecord& trigger, AreaTriggerPoint p);
const std::vector<AreaTriggerRecord>& area_triggers_of_map(const AreaTriggerCatalog& triggers,
                                                           uint32_t map_id);
const AreaTriggerRecord* area_trigger_find(const AreaTriggerCatalog& triggers, uint32_t map_id,
                                           AreaTriggerPoint p);

}  // namespace korvath::formats
