#pragma once
// SpellChainEffects.dbc: how a chain spell's beam looks, by chain effect id.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "korvath/core/error.hpp"
#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct SpellChainEffectRecord {
    std::string texture;  // empty when absent
    float avg_seg_len = 0.0f;
    float half_width = 0.0f;
    float noise_scale = 0.0f;
    float scroll_period = 0.0f;
    uint32_t bolt_life = 0;
    uint32_t bolt_stagger = 0;
};

using SpellChainEffects = std::unordered_map<uint32_t, SpellChainEffectRecord>;

// Reads "DBFilesClient\SpellChainEffects.dbc" (read failure: "reading {}" with that path).
Result<SpellChainEffects> spell_chain_effects_load(const GameData& data);
// The row walk: rows with an integer id, a later row replacing an earlier one; a float column
// of another kind reads 0.0, an integer column of another kind 0.
SpellChainEffects spell_chain_effects_from_table(const dbc::DbcTable& table);

}  // namespace korvath::formats
