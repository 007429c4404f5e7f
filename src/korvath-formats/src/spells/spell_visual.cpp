#include "korvath/formats/spells/spell_visual.hpp"

#include <bit>
#include <cmath>

#include "tables/table_columns.hpp"
#include "game_data/ascii_case.hpp"

namespace korvath::formats {
namespace {

using detail::column;

constexpr uint32_t kNoEffect = 0xFFFFFFFFu;  // as 0: no effect

using Visual = SpellVisualRecord;
constexpr detail::TableColumns kVisualColumns{
    "SpellVisual", 16,
    column<&Visual::precast_kit>(1),    column<&Visual::cast_kit>(2),
    column<&Visual::impact_kit>(3),     column<&Visual::state_kit>(4),
    column<&Visual::state_done_kit>(5), column<&Visual::channel_kit>(6),
    column<&Visual::has_missile>(7),    column<&Visual::missile_path_type>(9),
    column<&Visual::missile_sound>(11), column<&Visual::anim_event_sound>(12),
    column<&Visual::flags>(13),
};
// Effect ids: none for 0 or kNoEffect.
constexpr size_t kVisualMissileAttachment = 10;
constexpr size_t kVisualCasterImpactKit = 14;

// SpellVisualKit.dbc's fields; the record is read by hand (see spell_visual_kits_from_table).
struct KitRow {
    uint32_t id = 0;
    uint32_t anim = 0;
    std::array<uint32_t, 11> effects{};  // head, chest, base, hands, breath, weapons, specials, world
    uint32_t sound = 0;
    std::array<int32_t, 4> proc_kinds{};
    std::array<float, 16> proc_params{};  // parameter j of proc s at 4 j + s
};
constexpr detail::TableColumns kKitColumns{
    "SpellVisualKit", 35,
    column<&KitRow::id>(0),
    column<&KitRow::anim>(2),
    column<&KitRow::effects>(3),
    column<&KitRow::sound>(14),
    column<&KitRow::proc_kinds>(15),
    column<&KitRow::proc_params>(19),
};

struct EffectNameRow {
    uint32_t id = 0;
    std::string name;
    std::string path;
};
constexpr detail::TableColumns kEffectNameColumns{
    "SpellVisualEffectName", 5,
    column<&EffectNameRow::id>(0),
    column<&EffectNameRow::name>(1),
    column<&EffectNameRow::path>(2),
};

std::optional<uint32_t> effect_id(const DbcRecord& r, size_t k) {
    const auto v = r.u32(k);
    if (!v || *v == 0 || *v == kNoEffect) return std::nullopt;
    return v;
}

// The byte a float carries: bits of (x + 512) >> 14, low 8 bits.
uint32_t byte_value(float x) {
    return (std::bit_cast<uint32_t>(x + 512.0f) >> 14) & 0xFF;
}

int32_t trunc_i32(float x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483648.0f) return INT32_MAX;
    if (x <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(x);
}

}  // namespace

std::unordered_map<uint32_t, SpellVisualRecord> spell_visuals_from_table(const DbcTable& t) {
    std::unordered_map<uint32_t, SpellVisualRecord> out;
    out.reserve(t.record_count());
    for (const auto& r : t) {
        const auto id = r.u32(0);
        if (!id) continue;
        SpellVisualRecord v = detail::read_record(kVisualColumns, t, r);
        v.missile_attachment = effect_id(r, kVisualMissileAttachment);
        v.caster_impact_kit = effect_id(r, kVisualCasterImpactKit);
        out.insert_or_assign(*id, std::move(v));
    }
    return out;
}

// A kit's effects, animation and procs are absent when their fields are (an in-memory row may
// be short), which a record's zero cannot tell, so the rows are read field by field.
std::unordered_map<uint32_t, SpellVisualKitRecord> spell_visual_kits_from_table(const DbcTable& t) {
    constexpr size_t kEffects = detail::field_of<&KitRow::effects>(kKitColumns);
    constexpr size_t kProcKinds = detail::field_of<&KitRow::proc_kinds>(kKitColumns);
    constexpr size_t kProcParams = detail::field_of<&KitRow::proc_params>(kKitColumns);
    constexpr size_t kAnim = detail::field_of<&KitRow::anim>(kKitColumns);
    std::unordered_map<uint32_t, SpellVisualKitRecord> out;
    out.reserve(t.record_count());
    for (const auto& r : t) {
        const auto id = r.u32(0);
        if (!id) continue;
        SpellVisualKitRecord k;
        k.head_effect = effect_id(r, kEffects + 0);
        k.chest_effect = effect_id(r, kEffects + 1);
        k.base_effect = effect_id(r, kEffects + 2);
        k.left_hand_effect = effect_id(r, kEffects + 3);
        k.right_hand_effect = effect_id(r, kEffects + 4);
        k.breath_effect = effect_id(r, kEffects + 5);
        k.left_weapon_effect = effect_id(r, kEffects + 6);
        k.right_weapon_effect = effect_id(r, kEffects + 7);
        k.special_effect_1 = effect_id(r, kEffects + 8);
        k.special_effect_2 = effect_id(r, kEffects + 9);
        k.world_effect = effect_id(r, kEffects + 10);
        k.sound_id = effect_id(r, detail::field_of<&KitRow::sound>(kKitColumns));
        for (size_t s = 0; s < 4; ++s) {
            const auto kind = r.i32(kProcKinds + s);
            auto& p = k.procs[s];
            if (!kind || *kind < 0) continue;
            p.present = true;
            p.kind = *kind;
            for (size_t j = 0; j < 4; ++j) p.params[j] = r.f32(kProcParams + s + 4 * j).value_or(0.0f);
        }
        if (auto anim = r.u32(kAnim); anim && *anim <= UINT16_MAX) k.anim = static_cast<uint16_t>(*anim);
        out.insert_or_assign(*id, std::move(k));
    }
    return out;
}

// A row without a path is skipped, leaving an earlier row's path in place; a name marked
// "HARDCODED " also finds its effect by name.
void spell_visual_effect_names_from_table(const DbcTable& t, SpellVisualCatalog& c) {
    c.effect_paths.reserve(t.record_count());
    for (const auto& r : t) {
        const auto id = r.u32(0);
        if (!id) continue;
        auto path = dbc::dbc_record_string(t, r, detail::field_of<&EffectNameRow::path>(kEffectNameColumns));
        if (!path) continue;
        auto name = dbc::dbc_record_string(t, r, detail::field_of<&EffectNameRow::name>(kEffectNameColumns));
        if (name && name->size() >= 10 && name->starts_with("HARDCODED ")) {
            const auto [it, added] = c.hardcoded_effects.insert_or_assign(*name, std::pair{*id, *path});
            if (added) c.hardcoded_names.push_back(it->first);
        }
        c.effect_paths.insert_or_assign(*id, std::move(*path));
    }
}

Result<SpellVisualCatalog> spell_visual_catalog_load(const GameData& data) {
    SpellVisualCatalog c;
    auto visuals = KORVATH_TRY(detail::load_table(data, kVisualColumns));
    c.visuals = spell_visuals_from_table(visuals);
    auto kits = KORVATH_TRY(detail::load_table(data, kKitColumns));
    c.kits = spell_visual_kits_from_table(kits);
    auto names = KORVATH_TRY(detail::load_table(data, kEffectNameColumns));
    spell_visual_effect_names_from_table(names, c);
    c.chain_effects = KORVATH_TRY_CTX(spell_chain_effects_load(data), "reading SpellChainEffects.dbc");
    return c;
}

const SpellVisualRecord* spell_visual_get(const SpellVisualCatalog& c, uint32_t id) {
    return detail::find_or_null(c.visuals, id);
}

const SpellVisualKitRecord* spell_visual_kit_get(const SpellVisualCatalog& c, uint32_t id) {
    return detail::find_or_null(c.kits, id);
}

std::optional<std::string> spell_visual_effect_path(const SpellVisualCatalog& c, uint32_t effect_id) {
    auto path = detail::find_copy(c.effect_paths, effect_id);
    if (path && path->empty()) return std::nullopt;
    return path;
}

std::optional<std::pair<uint32_t, std::string>> spell_visual_effect_by_name(
    const SpellVisualCatalog& c, std::string_view name) {
    for (const auto& stored : c.hardcoded_names) {
        if (!detail::equal_ignoring_ascii_case(stored, name)) continue;
        const auto it = c.hardcoded_effects.find(stored);
        if (it == c.hardcoded_effects.end() || it->second.second.empty()) return std::nullopt;
        return it->second;
    }
    return std::nullopt;
}

std::optional<std::pair<uint32_t, std::string>> spell_visual_loot_art(const SpellVisualCatalog& c) {
    return spell_visual_effect_by_name(c, "HARDCODED Loot Art");
}

const SpellChainEffectRecord* spell_chain_effect_get(const SpellVisualCatalog& c, uint32_t id) {
    return detail::find_or_null(c.chain_effects, id);
}

std::vector<KitEffect> spell_visual_kit_effects(const SpellVisualCatalog& c,
                                                const SpellVisualKitRecord& kit) {
    const std::pair<const std::optional<uint32_t>*, uint16_t> slots[] = {
        {&kit.head_effect, 20}, {&kit.chest_effect, 34}, {&kit.base_effect, 19},
        {&kit.left_hand_effect, 21}, {&kit.right_hand_effect, 22}, {&kit.breath_effect, 17},
        {&kit.left_weapon_effect, 23}, {&kit.right_weapon_effect, 24},
        {&kit.special_effect_1, 25}, {&kit.special_effect_2, 0xFFFF}};
    std::vector<KitEffect> out;
    for (const auto& [id, attachment] : slots) {
        if (!*id) continue;
        if (auto path = spell_visual_effect_path(c, **id)) out.push_back({std::move(*path), **id, attachment});
    }
    return out;
}

std::pair<bool, uint16_t> spell_visual_kit_anim(const SpellVisualKitRecord& kit) {
    if (kit.anim && *kit.anim != 0) return {true, *kit.anim};
    return {false, 0};
}

std::optional<KitProcParams> spell_visual_kit_proc_params(const SpellVisualKitRecord& kit) {
    for (const auto& p : kit.procs) {
        if (!p.present || (p.kind != 0 && p.kind != 12)) continue;
        const uint32_t value = byte_value(p.params[0]);
        if (value == 0) continue;
        return KitProcParams{value, std::min(byte_value(p.params[1]), 3u), p.kind,
                             byte_value(p.params[2]) != 0};
    }
    return std::nullopt;
}

std::optional<std::pair<uint32_t, int32_t>> spell_visual_kit_color_proc(const SpellVisualKitRecord& kit) {
    for (const auto& p : kit.procs) {
        if (!p.present || p.kind != 8) continue;
        const int32_t amount = trunc_i32(p.params[2]);
        if (amount == 0) continue;
        const uint32_t colour = static_cast<uint32_t>(trunc_i32(p.params[0])) |
                                (static_cast<uint32_t>(trunc_i32(p.params[3])) << 24);
        return std::pair{colour, amount};
    }
    return std::nullopt;
}

}  // namespace korvath::formats
