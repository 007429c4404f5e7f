#include "korvath/formats/audio/sound_events.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::ParseLabel;
using detail::ReadContext;

constexpr uint32_t kVocalErrorCount = 68;  // vocal errors are numbered below this

constexpr uint32_t kLiquidSoundTypeBits = 0x3;
constexpr uint32_t kLiquidFlowSpeedBits = 0xC;
constexpr uint8_t kDeathInWater = 0x1;

constexpr uint32_t kSoundFlagBit0 = 0x1;
constexpr uint32_t kSwingClassLarge = 0x2;   // swing class 2
constexpr uint32_t kSwingClassMedium = 0x4;  // swing class 1

struct WaterTypeRow {
    std::optional<uint32_t> sound_type, fluid_speed, sound_kit;  // rows without all three are left out
};
constexpr detail::TableColumns kWaterTypeColumns{
    "SoundWaterType", 4,
    column<&WaterTypeRow::sound_type>(1),
    column<&WaterTypeRow::fluid_speed>(2),
    column<&WaterTypeRow::sound_kit>(3),
};

constexpr detail::TableColumns kVocalColumns{
    "VocalUISounds", 7,
    column<&VocalUiSoundRow::id>(0),
    column<&VocalUiSoundRow::error>(1),
    column<&VocalUiSoundRow::race>(2),
    column<&VocalUiSoundRow::first_sound>(3),
    column<&VocalUiSoundRow::second_sound>(5),
};

struct SheatheRow {
    std::array<uint32_t, 3> key{};
    std::array<uint32_t, 2> sounds{};
};
constexpr detail::TableColumns kSheatheColumns{
    "SheatheSoundLookups", 7, column<&SheatheRow::key>(1), column<&SheatheRow::sounds>(5)};

struct TerrainSoundRow {
    uint32_t id = 0;
};
constexpr detail::TableColumns kTerrainSoundColumns{"TerrainTypeSounds", 1, column<&TerrainSoundRow::id>(0)};

struct DeathThudRow {
    std::optional<uint32_t> key1, terrain_sound;  // rows without both are left out
    uint32_t ground = 0, water = 0;
};
constexpr detail::TableColumns kDeathThudColumns{
    "DeathThudLookups", 5,
    column<&DeathThudRow::key1>(1),
    column<&DeathThudRow::terrain_sound>(2),
    column<&DeathThudRow::ground>(3),
    column<&DeathThudRow::water>(4),
};

struct ItemGroupRow {
    std::array<uint32_t, 4> kits{};  // by ItemSoundSlot
};
constexpr detail::TableColumns kItemGroupColumns{"ItemGroupSounds", 5, column<&ItemGroupRow::kits>(1)};

struct MaterialRow {
    uint32_t flags = 0;
    uint32_t foley = 0;
};
constexpr detail::TableColumns kMaterialColumns{
    "Material", 3, column<&MaterialRow::flags>(1), column<&MaterialRow::foley>(2)};

}  // namespace

SoundWaterTypeCatalog sound_water_type_from_table(const DbcTable& t) {
    // Every row counts, with an id or without.
    SoundWaterTypeCatalog c;
    for (const auto& row : t) {
        const auto r = detail::read_record(kWaterTypeColumns, t, row);
        if (r.sound_type && r.fluid_speed && r.sound_kit && *r.sound_kit != 0)
            c.insert_or_assign({*r.sound_type, *r.fluid_speed}, *r.sound_kit);
    }
    return c;
}

Result<SoundWaterTypeCatalog> sound_water_type_load(const GameData& data) {
    auto t = KORVATH_TRY(detail::load_table(data, kWaterTypeColumns, ReadContext::None, ParseLabel::Bare));
    return sound_water_type_from_table(t);
}

std::vector<VocalUiSoundRow> vocal_ui_sounds_from_table(const DbcTable& t) {
    // Every row that holds an id, an error below the count and a race, in file order.
    std::vector<VocalUiSoundRow> rows;
    for (const auto& row : t) {
        if (!row.u32(0) || !row.u32(1) || !row.u32(2)) continue;
        auto r = detail::read_record(kVocalColumns, t, row);
        if (r.error < kVocalErrorCount) rows.push_back(r);
    }
    return rows;
}

Result<std::vector<VocalUiSoundRow>> vocal_ui_sounds_load(const GameData& data) {
    auto t = KORVATH_TRY(detail::load_table(data, kVocalColumns, ReadContext::FullPath, ParseLabel::Bare));
    return vocal_ui_sounds_from_table(t);
}

SheatheSoundCatalog sheathe_sounds_from_table(const DbcTable& t) {
    // Every row counts, with an id or without; absent keys read as 0.
    SheatheSoundCatalog c;
    for (const auto& row : t) {
        const auto r = detail::read_record(kSheatheColumns, t, row);
        c.insert_or_assign({r.key[0], r.key[1], r.key[2]}, std::pair{r.sounds[0], r.sounds[1]});
    }
    return c;
}

Result<SheatheSoundCatalog> sheathe_sounds_load(const GameData& data) {
    auto t = KORVATH_TRY(detail::load_table(data, kSheatheColumns, ReadContext::FileName, ParseLabel::Bare));
    return sheathe_sounds_from_table(t);
}

Result<DeathThudCatalog> death_thud_load(const GameData& data) {
    DeathThudCatalog c;
    auto terrain = KORVATH_TRY(detail::load_table(data, kTerrainSoundColumns, ReadContext::FileName, ParseLabel::Bare));
    c.terrain_sounds = table_id_set(terrain);
    auto thuds = KORVATH_TRY(detail::load_table(data, kDeathThudColumns, ReadContext::FileName, ParseLabel::Bare));
    // Every row counts, with an id or without.
    for (const auto& row : thuds) {
        const auto r = detail::read_record(kDeathThudColumns, thuds, row);
        if (r.key1 && r.terrain_sound) c.thuds.insert_or_assign({*r.key1, *r.terrain_sound}, std::pair{r.ground, r.water});
    }
    return c;
}

Result<ItemGroupSoundsCatalog> item_group_sounds_load(const GameData& data) {
    auto t = KORVATH_TRY(detail::load_table(data, kItemGroupColumns, ReadContext::FullPath, ParseLabel::Bare));
    ItemGroupSoundsCatalog c;
    c.reserve(t.record_count());
    detail::for_each_record(kItemGroupColumns, t, 0, [&](uint32_t id, const ItemGroupRow& r) { c.insert_or_assign(id, r.kits); });
    return c;
}

Result<MaterialSoundCatalog> material_sounds_load(const GameData& data) {
    auto t = KORVATH_TRY(detail::load_table(data, kMaterialColumns, ReadContext::FileName, ParseLabel::Bare));
    MaterialSoundCatalog c;
    detail::for_each_record(kMaterialColumns, t, 0, [&](uint32_t id, const MaterialRow& r) {
        c.foley_by_material.insert_or_assign(id, r.foley);
        c.flags_by_material.insert_or_assign(id, r.flags);
    });
    return c;
}

std::optional<uint32_t> sound_water_type_sound(const SoundWaterTypeCatalog& c, uint8_t bits) {
    return detail::find_copy(c, std::pair<uint32_t, uint32_t>{bits & kLiquidSoundTypeBits, bits & kLiquidFlowSpeedBits});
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
    const uint32_t kit = (water & kDeathInWater) ? hit->second : hit->first;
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
    return (it->second & kSwingClassLarge) ? 2 : (it->second & kSwingClassMedium) ? 1 : 0;
}

bool sound_flag_bit0(const SoundIdMap& flags, uint32_t id) {
    if (flags.empty()) return false;
    auto it = flags.find(id);
    return it != flags.end() && (it->second & kSoundFlagBit0);
}

std::optional<uint32_t> sound_id_get(const SoundIdMap& values, uint32_t id) {
    if (values.empty()) return std::nullopt;
    auto it = values.find(id);
    if (it == values.end() || it->second == 0) return std::nullopt;
    return it->second;
}

}  // namespace korvath::formats
