#include "korvath/formats/items/item_display.hpp"

#include "korvath/formats/models/model_files.hpp"
#include "tables/table_rows.hpp"

namespace korvath::formats {

Result<ItemDisplayCatalog> item_display_catalog_load(const GameData& data) {
    using K = DbcColumnKind;
    auto table = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\ItemDisplayInfo.dbc",
        detail::SchemaBuilder("ItemDisplayInfo").col("ID").col("ModelNameLeft", K::String)
            .col("ModelNameRight", K::String).col("ModelTextureLeft", K::String)
            .col("ModelTextureRight", K::String).col("Icon", K::String).col("GeosetGroup0")
            .col("GeosetGroup1").col("GeosetGroup2").col("Flags").col("SpellVisualID")
            .col("ItemGroupSoundsID").col("HelmVisMale").col("HelmVisFemale")
            .col("ArmUpperTexture", K::String).col("ArmLowerTexture", K::String)
            .col("HandTexture", K::String).col("TorsoUpperTexture", K::String)
            .col("TorsoLowerTexture", K::String).col("LegUpperTexture", K::String)
            .col("LegLowerTexture", K::String).col("FootTexture", K::String).col("ItemVisualID").build(),
        "ItemDisplayInfo"));
    ItemDisplayCatalog c;
    c.reserve(table.record_count());
    auto text = [&](const dbc::DbcRecord& row, size_t k) { return dbc::dbc_record_string(table, row, k); };
    for (auto row : table) {
        auto id = row.u32(0);
        if (!id) continue;
        ItemDisplayInfoRecord r;
        if (auto m = text(row, 1)) r.model_name_left = model_path_to_m2(*m);
        if (auto m = text(row, 2)) r.model_name_right = model_path_to_m2(*m);
        r.model_texture_left = text(row, 3);
        r.model_texture_right = text(row, 4);
        if (auto icon = text(row, 5)) r.icon = "Interface\\Icons\\" + *icon;
        for (size_t k = 0; k < 3; ++k) r.geoset_groups[k] = detail::u32_or(row, 6 + k);
        r.flags = detail::u32_or(row, 9);
        r.spell_visual_id = detail::u32_or(row, 10);
        r.item_group_sounds_id = detail::u32_or(row, 11);
        r.helm_vis_male = detail::u32_or(row, 12);
        r.helm_vis_female = detail::u32_or(row, 13);
        for (size_t k = 0; k < 8; ++k) r.body_textures[k] = text(row, 14 + k);
        r.item_visual_id = detail::u32_or(row, 22);
        c.insert_or_assign(*id, std::move(r));
    }
    // This display's helmet rules are wrong in the shipped table.
    if (auto it = c.find(35061); it != c.end()) {
        it->second.helm_vis_male = 365;
        it->second.helm_vis_female = 245;
    }
    return c;
}

const ItemDisplayInfoRecord* item_display_info_get(const ItemDisplayCatalog& c, uint32_t id) {
    if (c.empty()) return nullptr;
    return detail::find_or_null(c, id);
}

std::pair<std::string, std::string> item_texture_component_paths(std::string_view region,
                                                                 std::string_view base, bool female) {
    return {fmt::format("Item\\TextureComponents\\{}\\{}_{}.blp", region, base, "U"),
            fmt::format("Item\\TextureComponents\\{}\\{}_{}.blp", region, base, female ? "F" : "M")};
}

}  // namespace korvath::formats
