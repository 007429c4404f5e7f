#include "korvath/formats/characters/char_geoset_tables.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

namespace {

std::optional<AppearanceKey> key_of(const dbc::DbcRecord& row, size_t first) {
    auto r = row.u32(first), s = row.u32(first + 1), v = row.u32(first + 2);
    if (!r || !s || !v) return std::nullopt;
    return AppearanceKey{static_cast<uint8_t>(*r), static_cast<uint8_t>(*s), static_cast<uint8_t>(*v)};
}

}  // namespace

Result<CharGeosetCatalog> char_geoset_catalog_load(const GameData& data) {
    using detail::SchemaBuilder;
    using detail::u32_or;
    CharGeosetCatalog c;

    auto hair = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\CharHairGeosets.dbc",
        SchemaBuilder("CharHairGeosets").col("ID").col("RaceID").col("SexID").col("VariationID")
            .col("GeosetID").col("ShowScalp").build(),
        "CharHairGeosets"));
    c.hair.reserve(hair.record_count());
    for (auto row : hair) {
        if (row.size() < 5) continue;
        auto key = key_of(row, 1);
        auto geoset = row.u32(4);
        if (key && geoset) c.hair.try_emplace(*key, *geoset);  // the first row of a key wins
    }

    auto facial = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\CharacterFacialHairStyles.dbc",
        SchemaBuilder("CharacterFacialHairStyles").col("RaceID").col("SexID").col("VariationID")
            .col("Unused3").col("Unused4").col("Unused5").col("Geoset10").col("Geoset30")
            .col("Geoset20").build(),
        "CharacterFacialHairStyles"));
    c.facial_hair.reserve(facial.record_count());
    for (auto row : facial) {
        if (row.size() < 3) continue;
        if (auto key = key_of(row, 0))
            c.facial_hair.try_emplace(*key, std::array{u32_or(row, 6), u32_or(row, 7), u32_or(row, 8)});
    }

    // The helmet table is optional: a missing file leaves helmets hiding nothing.
    auto helmet_bytes = game_data_read_file(data, "DBFilesClient\\HelmetGeosetVisData.dbc");
    if (helmet_bytes) {
        auto helmet = KORVATH_TRY(dbc_parse_table(
            std::move(*helmet_bytes),
            SchemaBuilder("HelmetGeosetVisData").col("ID").col("HideHair").col("HideFacial1")
                .col("HideFacial2").col("HideFacial3").col("HideEars").build(),
            "HelmetGeosetVisData"));
        c.helmet_visibility.reserve(helmet.record_count());
        for (auto row : helmet)
            if (auto id = row.u32(0))
                c.helmet_visibility[*id] = {u32_or(row, 1), u32_or(row, 2), u32_or(row, 3),
                                            u32_or(row, 4), u32_or(row, 5)};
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
