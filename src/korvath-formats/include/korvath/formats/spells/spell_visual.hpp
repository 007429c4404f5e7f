#pragma once
// What the client needs to show a spell: visuals, visual kits, effect model paths, the
// "HARDCODED " effects by name, and lightning-chain rows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/spells/spell_chain_effects.hpp"

namespace korvath::formats {

struct SpellVisualRecord {
    std::optional<uint32_t> missile_attachment;
    std::optional<uint32_t> caster_impact_kit;
    uint32_t precast_kit = 0;
    uint32_t cast_kit = 0;
    uint32_t impact_kit = 0;
    uint32_t state_kit = 0;
    uint32_t state_done_kit = 0;
    uint32_t has_missile = 0;
    uint32_t missile_path_type = 0;
    uint32_t channel_kit = 0;
    uint32_t missile_sound = 0;
    uint32_t anim_event_sound = 0;
    uint32_t flags = 0;
};

struct SpellVisualKitProc {
    bool present = false;
    std::array<float, 4> params{};
    int32_t kind = 0;
};

struct SpellVisualKitRecord {
    std::optional<uint32_t> world_effect;
    std::optional<uint32_t> head_effect;
    std::optional<uint32_t> chest_effect;
    std::optional<uint32_t> base_effect;
    std::optional<uint32_t> left_hand_effect;
    std::optional<uint32_t> right_hand_effect;
    std::optional<uint32_t> breath_effect;
    std::optional<uint32_t> left_weapon_effect;
    std::optional<uint32_t> right_weapon_effect;
    std::optional<uint32_t> special_effect_1;
    std::optional<uint32_t> special_effect_2;
    std::optional<uint32_t> sound_id;
    std::array<SpellVisualKitProc, 4> procs{};
    std::optional<uint16_t> anim;
};

struct SpellVisualCatalog {
    std::unordered_map<uint32_t, SpellVisualRecord> visuals;
    std::unordered_map<uint32_t, SpellVisualKitRecord> kits;
    std::unordered_map<uint32_t, std::string> effect_paths;
    std::unordered_map<std::string, std::pair<uint32_t, std::string>> hardcoded_effects;
    std::vector<std::string> hardcoded_names;  // the names above in the order first met
    SpellChainEffects chain_effects;
};

struct KitEffect {
    std::string path;
    uint32_t effect_id = 0;
    uint16_t attachment = 0;  // 0xFFFF: none
};

struct KitProcParams {
    uint32_t value = 0;
    uint32_t level = 0;
    int32_t kind = 0;
    bool flag = false;
};

Result<SpellVisualCatalog> spell_visual_catalog_load(const GameData& data);
std::unordered_map<uint32_t, SpellVisualRecord> spell_visuals_from_table(const dbc::DbcTable& t);
std::unordered_map<uint32_t, SpellVisualKitRecord> spell_visual_kits_from_table(const dbc::DbcTable& t);
// Fills effect_paths, hardcoded_effects and hardcoded_names.
void spell_visual_effect_names_from_table(const dbc::DbcTable& t, SpellVisualCatalog& catalog);

const SpellVisualRecord* spell_visual_get(const SpellVisualCatalog& c, uint32_t id);
const SpellVisualKitRecord* spell_visual_kit_get(const SpellVisualCatalog& c, uint32_t id);
std::optional<std::string> spell_visual_effect_path(const SpellVisualCatalog& c, uint32_t effect_id);
// A "HARDCODED " effect by name, ignoring ASCII case; of names differing only in case, the
// first in file order answers.
std::optional<std::pair<uint32_t, std::string>> spell_visual_effect_by_name(
    const SpellVisualCatalog& c, std::string_view name);
std::optional<std::pair<uint32_t, std::string>> spell_visual_loot_art(const SpellVisualCatalog& c);
const SpellChainEffectRecord* spell_chain_effect_get(const SpellVisualCatalog& c, uint32_t id);
std::vector<KitEffect> spell_visual_kit_effects(const SpellVisualCatalog& c,
                                                const SpellVisualKitRecord& kit);
std::pair<bool, uint16_t> spell_visual_kit_anim(const SpellVisualKitRecord& kit);
std::optional<KitProcParams> spell_visual_kit_proc_params(const SpellVisualKitRecord& kit);
// (color, amount) of the first colour procedure.
std::optional<std::pair<uint32_t, int32_t>> spell_visual_kit_color_proc(const SpellVisualKitRecord& kit);

}  // namespace korvath::formats
