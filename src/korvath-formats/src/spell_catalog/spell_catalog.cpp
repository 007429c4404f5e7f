#include "korvath/formats/spell_catalog/spell_catalog.hpp"

#include <algorithm>

#include "table_rows/table_rows.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcColumnKind;
using dbc::DbcRecord;

using SpellRow = dbc::DbcRowView;

constexpr size_t kEffect = 61;
constexpr size_t kDieSides = 64;
constexpr size_t kBaseDice = 67;
constexpr size_t kDicePerLevel = 70;
constexpr size_t kRealPointsPerLevel = 73;
constexpr size_t kBasePoints = 76;
constexpr size_t kEffectMechanic = 79;
constexpr size_t kImplicitA = 82;
constexpr size_t kImplicitB = 85;
constexpr size_t kRadius = 88;
constexpr size_t kAura = 91;
constexpr size_t kAmplitude = 94;
constexpr size_t kMultipleValue = 97;
constexpr size_t kChainTargets = 100;
constexpr size_t kItemType = 103;
constexpr size_t kMiscValue = 106;
constexpr size_t kTriggerSpell = 109;
constexpr size_t kPointsPerCombo = 112;
constexpr size_t kDamageMultiplier = 167;

constexpr uint32_t kEffectOpenLock = 33;
constexpr uint32_t kEffectLearnSpell = 36;
constexpr uint32_t kEffectLanguage = 39;
constexpr uint32_t kEffectSkillStep = 44;
constexpr uint32_t kEffectLearnPetSpell = 57;
constexpr uint32_t kAuraShapeshift = 36;

template <typename T, typename Read>
[[gnu::always_inline]] inline std::array<T, 3> per_slot(size_t first, Read read) {
    return {read(first), read(first + 1), read(first + 2)};
}

std::optional<std::string> non_empty(std::optional<std::string> s) {
    if (s && s->empty()) return std::nullopt;
    return s;
}

std::optional<std::string> icon_for(const SpellIconPaths& icons, uint32_t id) {
    if (id == 0) return std::nullopt;
    const auto it = icons.find(id);
    if (it == icons.end()) return std::nullopt;
    return it->second;
}

[[gnu::always_inline]] inline std::optional<uint32_t> nonzero_u32(const SpellRow r, size_t k) {
    const auto v = r.u32(k);
    if (!v || *v == 0) return std::nullopt;
    return v;
}

std::vector<SpellLearnEntry> learn_entries_of(const SpellRow& r) {
    std::vector<SpellLearnEntry> entries;
    for (size_t i = 0; i < 3; ++i) {
        const auto effect = r.u32(kEffect + i);
        if (!effect) continue;
        if (*effect == kEffectLearnSpell) {
            if (auto s = nonzero_u32(r, kTriggerSpell + i)) entries.push_back(LearnSpell{*s});
        } else if (*effect == kEffectSkillStep) {
            const auto skill = r.i32(kMiscValue + i);
            if (skill && *skill > 0) {
                const int64_t step = int64_t{r.i32(kBasePoints + i).value_or(0)} + r.i32(kDieSides + i).value_or(0);
                entries.push_back(SkillStep{*skill, static_cast<int32_t>(std::max<int64_t>(0, static_cast<int32_t>(step)))});
            }
        } else if (*effect == kEffectLearnPetSpell) {
            if (auto s = nonzero_u32(r, kTriggerSpell + i)) entries.push_back(LearnPetSpell{*s});
        }
    }
    return entries;
}

// Fills `rec` (a fresh record) from the row.
void fill_record(SpellRecord& rec, const dbc::DbcTable& table, const DbcRecord& record, const SpellRow r,
                 uint32_t id, const SpellIconPaths& icons, const std::unordered_set<uint32_t>& flagged,
                 uint8_t locale) {
    // Absent or of another kind: 0 (0.0 for floats). The view's reads are inline.
    auto u = [&](size_t k) { return r.u32(k).value_or(0u); };
    auto s = [&](size_t k) { return r.i32(k).value_or(0); };
    auto f = [&](size_t k) { return r.f32(k).value_or(0.0f); };
    rec.id = id;
    rec.name = non_empty(dbc::dbc_record_localized_string(table, record, 120, locale)).value_or("");
    rec.name_subtext = non_empty(dbc::dbc_record_localized_string(table, record, 129, locale));
    rec.description = non_empty(dbc::dbc_record_localized_string(table, record, 138, locale));
    rec.aura_description = non_empty(dbc::dbc_record_localized_string(table, record, 147, locale));
    if (auto icon = nonzero_u32(r, 117)) rec.icon_path = icon_for(icons, *icon);
    rec.active_icon_id = u(118);
    rec.active_icon_path = icon_for(icons, rec.active_icon_id);

    rec.school = u(1);
    rec.category = u(2);
    rec.cast_ui = u(3);
    rec.dispel = u(4);
    rec.mechanic = u(5);
    rec.attributes = u(6);
    rec.attributes_ex = u(7);
    rec.attributes_ex2 = u(8);
    rec.attributes_ex3 = u(9);
    rec.attributes_ex4 = u(10);
    rec.stances = u(11);
    rec.stances_not = u(12);
    rec.targets = u(13);
    rec.target_creature_type = u(14);
    rec.requires_spell_focus = u(15);
    rec.caster_aura_state = u(16);
    rec.target_aura_state = u(17);
    rec.casting_time_index = u(18);
    rec.recovery_time = u(19);
    rec.category_recovery_time = u(20);
    rec.interrupt_flags = u(21);
    rec.aura_interrupt_flags = u(22);
    rec.channel_interrupt_flags = u(23);
    rec.proc_flags = u(24);
    rec.proc_chance = u(25);
    rec.proc_charges = u(26);
    rec.max_level = u(27);
    rec.base_level = u(28);
    rec.spell_level = u(29);
    rec.duration_index = u(30);
    rec.power_type = u(31);
    rec.mana_cost = u(32);
    rec.mana_cost_per_level = u(33);
    rec.mana_per_second = u(34);
    rec.range_index = u(36);
    rec.speed = f(37);
    rec.modal_next_spell = u(38);
    rec.stack_amount = u(39);
    rec.totems = {u(40), u(41)};
    for (size_t k = 0; k < 8; ++k) rec.reagents[k] = {u(42 + k), u(50 + k)};
    rec.equipped_item_class = u(58);
    rec.equipped_item_subclass_mask = u(59);
    rec.equipped_item_inventory_type_mask = u(60);
    rec.effects = per_slot<uint32_t>(kEffect, u);
    rec.effect_die_sides = per_slot<int32_t>(kDieSides, s);
    rec.effect_base_dice = per_slot<uint32_t>(kBaseDice, u);
    rec.effect_dice_per_level = per_slot<uint32_t>(kDicePerLevel, u);
    rec.effect_real_points_per_level = per_slot<float>(kRealPointsPerLevel, f);
    rec.effect_base_points = per_slot<int32_t>(kBasePoints, s);
    rec.effect_mechanic = per_slot<uint32_t>(kEffectMechanic, u);
    rec.implicit_targets_a = per_slot<uint32_t>(kImplicitA, u);
    rec.implicit_target = rec.implicit_targets_a[0];
    rec.implicit_targets_b = per_slot<uint32_t>(kImplicitB, u);
    rec.effect_radius_index = per_slot<uint32_t>(kRadius, u);
    rec.effect_aura = per_slot<uint32_t>(kAura, u);
    rec.effect_amplitude = per_slot<uint32_t>(kAmplitude, u);
    rec.effect_multiple_value = per_slot<float>(kMultipleValue, f);
    rec.effect_chain_targets = per_slot<uint32_t>(kChainTargets, u);
    rec.effect_item_type = per_slot<uint32_t>(kItemType, u);
    rec.effect_misc_value = per_slot<int32_t>(kMiscValue, s);
    rec.effect_trigger_spell = per_slot<uint32_t>(kTriggerSpell, u);
    rec.effect_points_per_combo_point = per_slot<float>(kPointsPerCombo, f);
    rec.visual = u(115);
    rec.mana_cost_percentage = u(156);
    rec.start_recovery_category = u(157);
    rec.start_recovery_time = u(158);
    rec.max_target_level = u(159);
    rec.family_name = u(160);
    rec.family_flags = uint64_t{u(161)} | (uint64_t{u(162)} << 32);
    rec.max_affected_targets = u(163);
    rec.prevention_type = u(165);
    rec.stance_bar_order = u(166);
    rec.damage_multiplier = per_slot<float>(kDamageMultiplier, f);

    for (size_t i = 0; i < 3; ++i) {
        if (rec.effect_aura[i] == kAuraShapeshift) {
            rec.shapeshift_form = rec.effect_misc_value[i];
            break;
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        const auto effect = r.u32(kEffect + i);
        if (effect && *effect == kEffectOpenLock) {
            rec.open_lock = std::pair<uint64_t, int32_t>{i, rec.effect_misc_value[i]};
            break;
        }
    }
    rec.passive = (rec.attributes & 0x40) != 0;
    rec.category_flagged = flagged.contains(rec.category);
}

}  // namespace

Result<SpellIconPaths> spell_icon_paths_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_dbc(data, "SpellIcon", spell_icon_schema()));
    return spell_icon_paths_from_table(table);
}

Result<SpellCatalog> spell_catalog_load(const GameData& data) {
    auto icons = KORVATH_TRY(spell_icon_paths_load(data));
    auto dispel = KORVATH_TRY(spell_dispel_types_load(data));
    auto categories = KORVATH_TRY(detail::load_dbc(data, "SpellCategory", spell_category_schema()));
    const auto flagged = spell_flagged_categories_from_table(categories);
    auto spells = KORVATH_TRY(detail::load_dbc(data, "Spell", spell_schema()));
    return spell_catalog_from_table(spells, icons, flagged, std::move(dispel), data.locale_index);
}

dbc::DbcSchema spell_schema() {
    detail::SchemaBuilder b("Spell");
    auto stem = [](const char* s, size_t slot) { return std::string(s) + std::to_string(slot); };
    for (size_t c = 0; c < 173; ++c) {
        if (c == 37) b.col("Speed", DbcColumnKind::Float);
        else if (c >= 73 && c <= 75) b.col(stem("EffectRealPointsPerLevel", c - 73), DbcColumnKind::Float);
        else if (c >= 97 && c <= 99) b.col(stem("EffectMultipleValue", c - 97), DbcColumnKind::Float);
        else if (c >= 112 && c <= 114) b.col(stem("EffectPointsPerComboPoint", c - 112), DbcColumnKind::Float);
        else if (c == 120) b.col("NameEnUs", DbcColumnKind::String);
        else if (c == 129) b.col("NameSubtextEnUs", DbcColumnKind::String);
        else if (c == 138) b.col("DescriptionEnUs", DbcColumnKind::String);
        else if (c == 147) b.col("AuraDescriptionEnUs", DbcColumnKind::String);
        else if (c >= 167 && c <= 169) b.col(stem("DmgMultiplier", c - 167), DbcColumnKind::Float);
        else b.col(stem("F", c));
    }
    return b.build();
}

dbc::DbcSchema spell_icon_schema() {
    return detail::SchemaBuilder("SpellIcon").col("ID").col("TextureFilename", DbcColumnKind::String).build();
}

dbc::DbcSchema spell_category_schema() {
    return detail::SchemaBuilder("SpellCategory").col("ID").col("Flags").build();
}

SpellIconPaths spell_icon_paths_from_table(const dbc::DbcTable& table) {
    SpellIconPaths icons;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        auto path = dbc::dbc_record_string(table, r, 1);
        if (!path) continue;
        icons[*id] = std::move(*path);
    }
    return icons;
}

std::unordered_set<uint32_t> spell_flagged_categories_from_table(const dbc::DbcTable& table) {
    std::unordered_set<uint32_t> flagged;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        const auto flags = r.u32(1);
        if (id && flags && (*flags & 0x2)) flagged.insert(*id);
    }
    return flagged;
}

SpellCatalog spell_catalog_from_table(const dbc::DbcTable& spells, const SpellIconPaths& icons,
                                      const std::unordered_set<uint32_t>& flagged_categories,
                                      DispelTypeNames dispel_type_names, uint8_t locale_index) {
    SpellCatalog catalog;
    catalog.dispel_type_names = std::move(dispel_type_names);
    catalog.spells.reserve(spells.record_count());
    for (const auto& record : spells) {
        const SpellRow r = record.view();
        const auto id = r.u32(0);
        if (!id) continue;
        for (size_t i = 0; i < 3; ++i) {
            const auto effect = r.u32(kEffect + i);
            const auto taught = nonzero_u32(r, kTriggerSpell + i);
            if (effect && *effect == kEffectLearnSpell && taught) {
                catalog.taught_spells.emplace(*id, *taught);
                break;
            }
        }
        if (auto entries = learn_entries_of(r); !entries.empty()) {
            catalog.learn_entries[*id] = std::move(entries);
        }
        const auto effect0 = r.u32(kEffect);
        const auto language = r.i32(kMiscValue);
        if (effect0 && *effect0 == kEffectLanguage && language && *language > 0) {
            catalog.languages[*id] = *language;
        }
        // Built in place: a later row with the same id replaces the earlier record.
        auto [it, fresh] = catalog.spells.try_emplace(*id);
        if (!fresh) it->second = SpellRecord{};
        fill_record(it->second, spells, record, r, *id, icons, flagged_categories, locale_index);
    }
    return catalog;
}

const SpellRecord* spell_get(const SpellCatalog& catalog, uint32_t id) {
    const auto it = catalog.spells.find(id);
    return it == catalog.spells.end() ? nullptr : &it->second;
}

std::optional<std::string> spell_dispel_type_name(const SpellCatalog& catalog,
                                                  const SpellRecord& record) {
    const auto it = catalog.dispel_type_names.find(record.dispel);
    if (it == catalog.dispel_type_names.end()) return std::nullopt;
    return it->second;
}

std::vector<SpellLearnEntry> spell_learn_entries(const SpellCatalog& catalog, uint32_t id) {
    const auto it = catalog.learn_entries.find(id);
    return it == catalog.learn_entries.end() ? std::vector<SpellLearnEntry>{} : it->second;
}

std::optional<uint32_t> spell_taught_spell(const SpellCatalog& catalog, uint32_t id) {
    const auto it = catalog.taught_spells.find(id);
    if (it == catalog.taught_spells.end()) return std::nullopt;
    return it->second;
}

std::optional<int32_t> spell_language(const SpellCatalog& catalog, uint32_t id) {
    const auto it = catalog.languages.find(id);
    if (it == catalog.languages.end()) return std::nullopt;
    return it->second;
}

std::string spell_display_name(const SpellRecord& record) {
    if (record.name_subtext && !record.name_subtext->empty()) {
        return record.name + " (" + *record.name_subtext + ")";
    }
    return record.name;
}

bool spell_is_hostile(const SpellRecord& record) {
    if (record.targets & 0x100) return false;
    if (record.targets & 0x80) return true;
    constexpr uint64_t kHostileTargets = 0x60000011018044ull;
    auto hostile = [](uint32_t t) { return t <= 54 && ((kHostileTargets >> t) & 1); };
    for (size_t i = 0; i < 3; ++i) {
        if (hostile(record.implicit_targets_a[i]) || hostile(record.implicit_targets_b[i])) return true;
    }
    return false;
}

uint32_t spell_capped_level(const SpellRecord& record, uint32_t level_x5) {
    if (record.max_level == 0) return level_x5 / 5;
    const uint64_t cap = uint64_t{record.max_level} * 5;
    const uint32_t cap32 = cap > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(cap);
    return std::min(level_x5, cap32) / 5;
}

bool spell_has_tracking_aura(const SpellRecord& record) {
    for (uint32_t aura : record.effect_aura) {
        if (aura == 44 || aura == 45 || aura == 151) return true;
    }
    return false;
}

bool spell_usable_in_form(const SpellRecord& record, uint8_t form, bool form_is_stance) {
    const uint32_t mask = form == 0 ? 0 : 1u << ((form - 1) % 32);
    if (record.stances_not & mask) return false;
    if (record.stances & mask) return true;
    if (form != 0 && !form_is_stance) {
        return record.stances == 0 && (record.attributes & 0x10000) == 0;
    }
    if (record.stances == 0) return true;
    return (record.attributes_ex2 & 0x80000) != 0;
}

}  // namespace korvath::formats
