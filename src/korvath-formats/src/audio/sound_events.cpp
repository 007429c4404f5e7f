#include "korvath/formats/audio/sound_events.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {
namespace {

using detail::ParseLabel;
using detail::ReadContext;
using detail::u32_or;

DbcSchema f_columns(const char* name, uint32_t count) {
    return dbc_schema_numbered(name, count, "f{}", DbcFieldKind::Uint);
}

}  // namespace

SoundWaterTypeCatalog sound_water_type_from_table(const DbcTable& t) {
    SoundWaterTypeCatalog c;
    for (const auto& r : t) {
        const auto type = r.u32(1), speed = r.u32(2), kit = r.u32(3);
        if (type && speed && kit && *kit != 0) c.insert_or_assign({*type, *speed}, *kit);
    }
    return c;
}

Result<SoundWaterTypeCatalog> sound_water_type_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("SoundWaterType")
                      .col("ID").col("SoundType").col("FluidSpeed").col("SoundEntriesID").build();
    auto t = KORVATH_TRY(detail::load_dbc(data, "SoundWaterType", std::move(schema), ReadContext::None,
                                          ParseLabel::Bare));
    return sound_water_type_from_table(t);
}

std::vector<VocalUiSoundRow> vocal_ui_sounds_from_table(const DbcTable& t) {
    std::vector<VocalUiSoundRow> rows;
    for (const auto& r : t) {
        const auto id = r.u32(0), error = r.u32(1), race = r.u32(2);
        if (!id || !error || !race || *error >= 68) continue;
        rows.push_back({*id, *error, *race, {u32_or(r, 3), u32_or(r, 4)}, {u32_or(r, 5), u32_or(r, 6)}});
    }
    return rows;
}

Result<std::vector<VocalUiSoundRow>> vocal_ui_sounds_load(const GameData& data) {
    auto t = KORVATH_TRY(detail::load_dbc(data, "VocalUISounds", f_columns("VocalUISounds", 7),
                                          ReadContext::FullPath, ParseLabel::Bare));
    return vocal_ui_sounds_from_table(t);
}

SheatheSoundCatalog sheathe_sounds_from_table(const DbcTable& t) {
    SheatheSoundCatalog c;
    for (const auto& r : t) {
        c.insert_or_assign({u32_or(r, 1), u32_or(r, 2), u32_or(r, 3)}, std::pair{u32_or(r, 5), u32_or(r, 6)});
    }
    return c;
}

Result<SheatheSoundCatalog> sheathe_sounds_load(const GameData& data) {
    auto t = KORVATH_TRY(detail::load_dbc(data, "SheatheSoundLookups", f_columns("SheatheSoundLookups", 7),
                                          ReadContext::FileName, ParseLabel::Bare));
    return sheathe_sounds_from_table(t);
}

Result<DeathThudCatalog> death_thud_load(const GameData& data) {
    DeathThudCatalog c;
    auto terrain = KORVATH_TRY(detail::load_dbc(data, "TerrainTypeSounds", f_columns("TerrainTypeSounds", 1),
                                                ReadContext::FileName, ParseLabel::Bare));
    c.terrain_sounds = table_id_set(terrain);
    auto thuds = KORVATH_TRY(detail::load_dbc(data, "DeathThudLookups", f_columns("DeathThudLookups", 5),
                                              ReadContext::FileName, ParseLabel::Bare));
    for (const auto& r : thuds) {
        const auto k1 = r.u32(1), k2 = r.u32(2);
        if (k1 && k2) c.thuds.insert_or_assign({*k1, *k2}, std::pair{u32_or(r, 3), u32_or(r, 4)});
    }
    return c;
}

Result<ItemGroupSoundsCatalog> item_group_sounds_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("ItemGroupSounds")
                      .col("ID").col("Pickup").col("PutDown").col("Use").col("Unused3").build();
    auto t = KORVATH_TRY(detail::load_dbc(data, "ItemGroupSounds", std::move(schema), ReadContext::FullPath,
                                          ParseLabel::Bare));
    ItemGroupSoundsCatalog c;
    c.reserve(t.record_count());
    for (const auto& r : t) {
        if (auto id = r.u32(0)) {
            c.insert_or_assign(*id, std::array<uint32_t, 4>{u32_or(r, 1), u32_or(r, 2), u32_or(r, 3), u32_or(r, 4)});
        }
    }
    return c;
}

Result<MaterialSoundCatalog> material_sounds_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("Material").col("ID").col("Flags").col("FoleySoundID").build();
    auto t = KORVATH_TRY(detail::load_dbc(data, "Material", std::move(schema), ReadContext::FileName,
                                          ParseLabel::Bare));
    MaterialSoundCatalog c;
    for (const auto& r : t) {
        if (auto id = r.u32(0)) {
            c.foley_by_material.insert_or_assign(*id, u32_or(r, 2));
            c.flags_by_material.insert_or_assign(*id, u32_or(r, 1));
        }
    }
    return c;
}

std::optional<uint32_t> sound_water_type_sound(const SoundWaterTypeCatalog& c, uint8_t bits) {
    return detail::find_copy(c, std::pair<uint32_t, uint32_t>{bits & 3u, bits & 0xCu});
}

std::optional<std::pair<uint32_t, uint32_t>> sheathe_sound_lookup(const SheatheSoundCatalog& c,
                                                                  uint32_t k1, uint32_t k2, uint32_t k3) {
    for (uint32_t second : {k2, 0u}) {
        for (uint32_t third : {k3, 1u, 2u, 0u}) {
            if (auto hit = detail::find_copy(c, std::tuple{k1, second, third})) return hit;
        }
    }
    return std::nullopt;
}

std::optional<uint32_t> death_thud_sound(const DeathThudCatalog& c, uint32_t key1,
                                         uint32_t terrain_sound, uint8_t water) {
    const auto hit = detail::find_copy(c.thuds, std::pair{key1, terrain_sound});
    if (!hit) return std::nullopt;
    const uint32_t kit = (water & 1) ? hit->second : hit->first;
    if (kit == 0) return std::nullopt;
    return kit;
}

std::optional<uint32_t> item_group_sound(const ItemGroupSoundsCatalog& c, uint32_t group,
                                         ItemSoundSlot slot) {
    const auto* row = detail::find_or_null(c, group);
    if (!row) return std::nullopt;
    const uint32_t kit = (*row)[static_cast<size_t>(slot)];
    if (kit == 0) return std::nullopt;
    return kit;
}

uint32_t sound_swing_class(const SoundIdMap& flags, uint32_t id) {
    if (flags.empty()) return 0;
    auto it = flags.find(id);
    if (it == flags.end()) return 0;
    return (it->second & 0x2) ? 2 : (it->second & 0x4) ? 1 : 0;
}

bool sound_flag_bit0(const SoundIdMap& flags, uint32_t id) {
    if (flags.empty()) return false;
    auto it = flags.find(id);
    return it != flags.end() && (it->second & 0x1);
}

std::optional<uint32_t> sound_id_get(const SoundIdMap& values, uint32_t id) {
    if (values.empty()) return std::nullopt;
    auto it = values.find(id);
    if (it == values.end() || it->second == 0) return std::nullopt;
    return it->second;
}

}  // namespace korvath::formats
