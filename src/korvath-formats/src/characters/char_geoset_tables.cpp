#include "korvath/formats/characters/char_geoset_tables.hpp"

#include "characters/character_tables.hpp"

namespace korvath::formats {

namespace {

using detail::column;

struct HairGeosetRow {
    std::array<uint32_t, 3> key{};  // race, sex, variation
    uint32_t geoset = 0;
};
constexpr detail::TableColumns kHairColumns{
    "CharHairGeosets", 6,
    column<&HairGeosetRow::key>(1),
    column<&HairGeosetRow::geoset>(4),
};

struct HelmetRow {
    uint32_t id = 0;
    std::array<uint32_t, 5> hidden{};  // hair, three facial geosets, ears
};
constexpr detail::TableColumns kHelmetColumns{
    "HelmetGeosetVisData", 6,
    column<&HelmetRow::id>(0),
    column<&HelmetRow::hidden>(1),
};

std::optional<AppearanceKey> key_of(const dbc::DbcRecord& row, size_t first) {
    auto r = row.u32(first), s = row.u32(first + 1), v = row.u32(first + 2);
    if (!r || !s || !v) return std::nullopt;
    return AppearanceKey{static_cast<uint8_t>(*r), static_cast<uint8_t>(*s), static_cast<uint8_t>(*v)};
}

}  // namespace

// The first row of an appearance key wins, where the id tables let the last row win.
Result<CharGeosetCatalog> char_geoset_catalog_load(const GameData& data) {
    using detail::ParseLabel;
    using detail::ReadContext;
    CharGeosetCatalog c;

    auto hair = KORVATH_TRY(detail::load_table(data, kHairColumns, ReadContext::FullPath, ParseLabel::Bare));
    c.hair.reserve(hair.record_count());
    for (auto row : hair) {
        auto key = key_of(row, detail::field_of<&HairGeosetRow::key>(kHairColumns));
        if (!key) continue;
        c.hair.try_emplace(*key, detail::read_record(kHairColumns, hair, row).geoset);
    }

    auto facial = KORVATH_TRY(detail::load_table(data, detail::kFacialHairColumns, ReadContext::FullPath, ParseLabel::Bare));
    c.facial_hair.reserve(facial.record_count());
    for (auto row : facial) {
        auto key = key_of(row, detail::field_of<&detail::FacialHairRow::key>(detail::kFacialHairColumns));
        if (!key) continue;
        c.facial_hair.try_emplace(*key, detail::read_record(detail::kFacialHairColumns, facial, row).geosets);
    }

    // The helmet table is optional: a missing file leaves helmets hiding nothing.
    auto helmet_bytes = game_data_read_file(data, "DBFilesClient\\HelmetGeosetVisData.dbc");
    if (helmet_bytes) {
        auto helmet = KORVATH_TRY(dbc_parse_table(std::move(*helmet_bytes), detail::table_schema(kHelmetColumns),
                                                  kHelmetColumns.name));
        c.helmet_visibility.reserve(helmet.record_count());
        for (auto& [id, row] : detail::records_by_id(kHelmetColumns, helmet)) c.helmet_visibility[id] = row.hidden;
    }
    return c;
}

std::optional<uint32_t> char_hair_geoset(const CharGeosetCatalog& c, AppearanceKey key) {
    return detail::find_copy(c.hair, key);
}

std::optional<std::array<uint32_t, 3>> char_facial_hair_geosets(const CharGeosetCatalog& c,
                                                                 AppearanceKey key) {
    return detail::find_copy(c.facial_hair, key);
}

std::optional<std::array<uint32_t, 5>> helmet_geoset_vis(const CharGeosetCatalog& c, uint32_t id) {
    return detail::find_copy(c.helmet_visibility, id);
}

}  // namespace korvath::formats
