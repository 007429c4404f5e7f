#include "korvath/formats/spells/spell_visual.hpp"

#include <bit>
#include <cmath>

#include "tables/table_rows.hpp"
#include "game_data/ascii_case.hpp"

namespace korvath::formats {
namespace {

using detail::u32_or;

std::optional<uint32_t> effect_id(const DbcRecord& r, size_t k) {
    const auto v = r.u32(k);
    if (!v || *v == 0 || *v == 0xFFFFFFFFu) return std::nullopt;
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
        out.insert_or_assign(*id, SpellVisualRecord{
            effect_id(r, 10), effect_id(r, 14), u32_or(r, 1), u32_or(r, 2), u32_or(r, 3),
            u32_or(r, 4), u32_or(r, 5), u32_or(r, 7), u32_or(r, 9), u32_or(r, 6), u32_or(r, 11),
            u32_or(r, 12), u32_or(r, 13)});
    }
    return out;
}

std::unordered_map<uint32_t, SpellVisualKitRecord> spell_visual_kits_from_table(const DbcTable& t) {
    std::unordered_map<uint32_t, SpellVisualKitRecord> out;
    out.reserve(t.record_count());
    for (const auto& r : t) {
        const auto id = r.u32(0);
        if (!id) continue;
        SpellVisualKitRecord k;
        k.world_effect = effect_id(r, 13);
        k.head_effect = effect_id(r, 3);
        k.chest_effect = effect_id(r, 4);
        k.base_effect = effect_id(r, 5);
        k.left_hand_effect = effect_id(r, 6);
        k.right_hand_effect = effect_id(r, 7);
        k.breath_effect = effect_id(r, 8);
        k.left_weapon_effect = effect_id(r, 9);
        k.right_weapon_effect = effect_id(r, 10);
        k.special_effect_1 = effect_id(r, 11);
        k.special_effect_2 = effect_id(r, 12);
        k.sound_id = effect_id(r, 14);
        for (size_t s = 0; s < 4; ++s) {
            const auto kind = r.i32(15 + s);
            auto& p = k.procs[s];
            if (!kind || *kind < 0) continue;
            p.present = true;
            p.kind = *kind;
            for (size_t j = 0; j < 4; ++j) p.params[j] = detail::f32_or(r, 19 + s + 4 * j);
        }
        if (auto anim = r.u32(2); anim && *anim < 0x10000) k.anim = static_cast<uint16_t>(*anim);
        out.insert_or_assign(*id, std::move(k));
    }
    return out;
}

void spell_visual_effect_names_from_table(const DbcTable& t, SpellVisualCatalog& c) {
    c.effect_paths.reserve(t.record_count());
    for (const auto& r : t) {
        const auto id = r.u32(0);
        if (!id) continue;
        auto path = dbc::dbc_record_string(t, r, 2);
        if (!path) continue;
        auto name = dbc::dbc_record_string(t, r, 1);
        if (name && name->size() >= 10 && name->starts_with("HARDCODED ")) {
            const auto [it, added] = c.hardcoded_effects.insert_or_assign(*name, std::pair{*id, *path});
            if (added) c.hardcoded_names.push_back(it->first);
        }
        c.effect_paths.insert_or_assign(*id, std::move(*path));
    }
}

Result<SpellVisualCatalog> spell_visual_catalog_load(const GameData& data) {
    SpellVisualCatalog c;
    auto visuals = KORVATH_TRY(detail::load_dbc(data, "SpellVisual",
                                                dbc_schema_numbered("SpellVisual", 16, "F{}", DbcFieldKind::Uint)));
    c.visuals = spell_visuals_from_table(visuals);

    auto kit_schema = dbc_schema_numbered("SpellVisualKit", 35, "F{}", DbcFieldKind::Uint);
    for (size_t i = 15; i < 19; ++i) kit_schema.columns[i].kind = DbcFieldKind::Int;
    for (size_t i = 19; i < 35; ++i) kit_schema.columns[i].kind = DbcFieldKind::Float;
    auto kits = KORVATH_TRY(detail::load_dbc(data, "SpellVisualKit", std::move(kit_schema)));
    c.kits = spell_visual_kits_from_table(kits);

    auto names_schema = dbc_schema_numbered("SpellVisualEffectName", 5, "F{}", DbcFieldKind::Uint);
    names_schema.columns[1].kind = DbcFieldKind::Str;
    names_schema.columns[2].kind = DbcFieldKind::Str;
    auto names = KORVATH_TRY(detail::load_dbc(data, "SpellVisualEffectName", std::move(names_schema)));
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
