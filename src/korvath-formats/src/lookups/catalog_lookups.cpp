#include "korvath/formats/lookups/catalog_lookups.hpp"

#include <cmath>
#include <limits>

namespace korvath::formats {

uint32_t durability_repair_cost(const DurabilityTables& tables, uint32_t points_lost, uint32_t cost_id,
                                uint32_t quality, int32_t item_class, uint32_t item_subclass,
                                double discount) {
    if (points_lost == 0) return 0;
    auto costs = tables.costs.find(cost_id);
    if (costs == tables.costs.end()) return 0;
    size_t entry;
    if (item_class == 2 && item_subclass <= 20) entry = item_subclass;
    else if (item_class == 4 && item_subclass <= 7) entry = 21 + item_subclass;
    else return 0;
    if (entry >= costs->second.size()) return 0;
    const uint32_t cost = costs->second[entry];
    auto mult = tables.quality.find(2 * quality + 1);
    if (mult == tables.quality.end()) return 0;
    const double raw = std::floor(static_cast<double>(cost) * (static_cast<double>(mult->second) * points_lost) + 0.5);
    int64_t n;
    if (std::isnan(raw)) n = 0;
    else if (raw >= 9223372036854775807.0) n = std::numeric_limits<int64_t>::max();
    else n = static_cast<int64_t>(raw);
    if (n < 2) n = 1;
    const float d = static_cast<float>(1.0 - discount);
    const float product = static_cast<float>(static_cast<double>(d) * static_cast<double>(n));
    const float rounded = std::nearbyint(product);  // ties to even
    if (!(rounded > 0.0f)) return 0;
    if (rounded >= 4294967295.0f) return 4294967295u;
    return static_cast<uint32_t>(rounded);
}

std::optional<std::string_view> id_text_lookup(const IdTextMap& map, uint32_t id) {
    auto it = map.find(id);
    if (it == map.end()) return std::nullopt;
    return std::string_view(it->second);
}

std::optional<std::string_view> nonzero_id_text_lookup(const IdTextMap& map, uint32_t id) {
    if (id == 0) return std::nullopt;
    return id_text_lookup(map, id);
}

uint32_t talent_rank_count(const TalentRecord& talent) {
    uint32_t n = 0;
    while (n < talent.rank_spells.size() && talent.rank_spells[n] != 0) ++n;
    return n;
}

std::optional<std::string_view> lock_type_cursor_name(const LockTypeCatalog& c, uint32_t id) {
    return id_text_lookup(c.cursor_names, id);
}

std::optional<std::string_view> lock_type_name(const LockTypeCatalog& c, uint32_t id) {
    auto name = id_text_lookup(c.names, id);
    if (name && name->empty()) return std::nullopt;
    return name;
}

const std::unordered_map<uint32_t, std::string>& lock_type_names_iter(const LockTypeCatalog& c) {
    return c.names;
}

PetHappiness pet_happiness(const PetPersonalityRecord& p, uint32_t v) {
    if (v < p.int_columns[0]) return {0, 100.0f, 0.0f};
    const uint32_t level = v < p.int_columns[1] ? 1 : v < p.int_columns[2] ? 2 : 3;
    return {level, p.float_columns[level - 1] * 100.0f, p.float_columns[level + 2]};
}

const std::array<uint32_t, 10>* game_object_sounds_get(const GameObjectSounds& sounds, uint32_t display_id) {
    auto it = sounds.find(display_id);
    return it == sounds.end() ? nullptr : &it->second;
}

std::optional<std::string_view> skybox_model_at(const LightTables& tables, uint32_t map,
                                                std::array<float, 3> position) {
    const LightRecord* global = nullptr;
    const LightRecord* local = nullptr;
    bool seen = false;
    for (const auto& l : tables.lights) {
        if (l.map != map) continue;
        seen = true;
        if (l.is_global) {
            global = &l;
            continue;
        }
        const float dy = l.world_y - position[1], dx = l.world_x - position[0], dh = l.height - position[2];
        const bool inside = l.outer_radius * l.outer_radius >= (dy * dy + dx * dx) + dh * dh;
        if (inside && (!local || l.outer_radius < local->outer_radius)) local = &l;
    }
    const LightRecord* chosen = local ? local : global;
    if (!seen) {
        for (const auto& l : tables.lights)
            if (l.id == 1) {
                chosen = &l;
                break;
            }
    }
    if (!chosen) return std::nullopt;
    auto skybox = tables.skybox_of_params.find(chosen->params[4]);
    if (skybox == tables.skybox_of_params.end()) return std::nullopt;
    auto model = tables.skybox_models.find(skybox->second);
    if (model == tables.skybox_models.end()) return std::nullopt;
    return std::string_view(model->second);
}

const m2::KeyTrackPair& key_track_pair_pick(const std::vector<m2::KeyTrackPair>& pairs, bool use_index,
                                            size_t index) {
    static const m2::KeyTrackPair kEmpty{};
    if (use_index && index < pairs.size()) return pairs[index];
    if (!pairs.empty()) return pairs.front();
    return kEmpty;
}

}  // namespace korvath::formats
