#include "korvath/formats/spells/spell_chain_effects.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

Result<SpellChainEffects> spell_chain_effects_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("SpellChainEffects")
                      .col("ID")
                      .col("AvgSegLen", DbcColumnKind::Float)
                      .col("HalfWidth", DbcColumnKind::Float)
                      .col("NoiseScale", DbcColumnKind::Float)
                      .col("ScrollPeriod", DbcColumnKind::Float)
                      .col("BoltLife")
                      .col("BoltStagger")
                      .col("Texture", DbcColumnKind::String)
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "SpellChainEffects", std::move(schema),
                                              detail::ReadContext::FullPath));
    return spell_chain_effects_from_table(table);
}

SpellChainEffects spell_chain_effects_from_table(const dbc::DbcTable& table) {
    SpellChainEffects rows;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        rows.insert_or_assign(*id, SpellChainEffectRecord{
            dbc::dbc_record_string(table, r, 7).value_or(""), detail::f32_or(r, 1),
            detail::f32_or(r, 2), detail::f32_or(r, 3), detail::f32_or(r, 4),
            detail::u32_or(r, 5), detail::u32_or(r, 6)});
    }
    return rows;
}

}  // namespace korvath::formats
