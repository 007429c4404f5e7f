#include "korvath/formats/audio/weapon_sounds.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::ParseLabel;
using detail::ReadContext;

struct SwingRow {
    uint32_t swing_type = 0;
    uint32_t critical = 0;
    uint32_t sound = 0;
};
constexpr detail::TableColumns kSwingColumns{
    "WeaponSwingSounds2", 4,
    column<&SwingRow::swing_type>(1),
    column<&SwingRow::critical>(2),
    column<&SwingRow::sound>(3),
};

constexpr detail::TableColumns kImpactColumns{
    "WeaponImpactSounds", 23,
    column<&WeaponImpactSoundSet::impact_sounds>(3),
    column<&WeaponImpactSoundSet::crit_sounds>(13),
};

}  // namespace

Result<WeaponSwingSoundTable> weapon_swing_sounds_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kSwingColumns, ReadContext::FileName, ParseLabel::Bare));
    // Every row counts, with an id or without; a later row replaces an earlier one.
    WeaponSwingSoundTable sounds{};
    for (const auto& row : table) {
        const auto r = detail::read_record(kSwingColumns, table, row);
        if (r.swing_type >= sounds.size() || r.critical >= sounds[0].size()) continue;
        sounds[r.swing_type][r.critical] = r.sound;
    }
    return sounds;
}

Result<WeaponImpactTable> weapon_impact_sounds_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kImpactColumns, ReadContext::FileName, ParseLabel::Bare));
    // Keyed by (subclass, variant), both of which the row must hold, with an id or without.
    WeaponImpactTable impacts;
    for (const auto& row : table) {
        const auto subclass = row.u32(1), variant = row.u32(2);
        if (!subclass || !variant) continue;
        impacts[{*subclass, *variant != 0}] = detail::read_record(kImpactColumns, table, row);
    }
    return impacts;
}

const WeaponImpactSoundSet* weapon_impact_sounds_get(const WeaponImpactTable& table,
                                                     uint32_t weapon_subclass, bool variant) {
    if (auto* set = detail::find_or_null(table, WeaponImpactKey{weapon_subclass, variant})) return set;
    return detail::find_or_null(table, WeaponImpactKey{weapon_subclass, !variant});
}

}  // namespace korvath::formats
