#include "korvath/formats/spells/spell_chain_effects.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

using Chain = SpellChainEffectRecord;
constexpr detail::TableColumns kChainColumns{
    "SpellChainEffects", 8,
    column<&Chain::avg_seg_len>(1), column<&Chain::half_width>(2), column<&Chain::noise_scale>(3),
    column<&Chain::scroll_period>(4), column<&Chain::bolt_life>(5), column<&Chain::bolt_stagger>(6),
    column<&Chain::texture>(7),
};

}  // namespace

Result<SpellChainEffects> spell_chain_effects_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kChainColumns, detail::ReadContext::FullPath));
    return spell_chain_effects_from_table(table);
}

SpellChainEffects spell_chain_effects_from_table(const dbc::DbcTable& table) {
    return detail::records_by_id(kChainColumns, table);
}

}  // namespace korvath::formats
