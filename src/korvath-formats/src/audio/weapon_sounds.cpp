#include "korvath/formats/audio/weapon_sounds.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::u32_or;

Result<WeaponSwingSoundTable> weapon_swing_sounds_load(const GameData& data) {
    auto table = KORVATH_TRY(dbc_load_table(
        data, "WeaponSwingSounds2",
        detail::SchemaBuilder("WeaponSwingSounds2").col("ID").col("SwingType").col("Critical")
            .col("SoundEntriesID").build()));
    WeaponSwingSoundTable sounds{};
    for (auto row : table) {
        const uint32_t swing = u32_or(row, 1), critical = u32_or(row, 2);
        if (swing > 2 || critical > 1) continue;
        sounds[swing][critical] = u32_or(row, 3);
    }
    return sounds;
}

Result<WeaponImpactTable> weapon_impact_sounds_load(const GameData& data) {
    auto table = KORVATH_TRY(dbc_load_table(
        data, "WeaponImpactSounds",
        dbc_schema_numbered("WeaponImpactSounds", 23, "f{}", DbcColumnKind::Uint)));
    WeaponImpactTable impacts;
    for (auto row : table) {
        auto subclass = row.u32(1), variant = row.u32(2);
        if (!subclass || !variant) continue;
        WeaponImpactSoundSet set;
        for (size_t k = 0; k < 10; ++k) {
            set.impact_sounds[k] = u32_or(row, 3 + k);
            set.crit_sounds[k] = u32_or(row, 13 + k);
        }
        impacts[{*subclass, *variant != 0}] = set;
    }
    return impacts;
}

const WeaponImpactSoundSet* weapon_impact_sounds_get(const WeaponImpactTable& table,
                                                     uint32_t weapon_subclass, bool variant) {
    if (auto* set = detail::find_or_null(table, WeaponImpactKey{weapon_subclass, variant})) return set;
    return detail::find_or_null(table, WeaponImpactKey{weapon_subclass, !variant});
}

}  // namespace korvath::formats
