#include "korvath/formats/items/item_display.hpp"

#include "korvath/formats/models/model_files.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

using Display = ItemDisplayInfoRecord;
constexpr detail::TableColumns kDisplayColumns{
    "ItemDisplayInfo", 23,
    column<&Display::model_name_left>(1),     column<&Display::model_name_right>(2),
    column<&Display::model_texture_left>(3),  column<&Display::model_texture_right>(4),
    column<&Display::icon>(5),                column<&Display::geoset_groups>(6),
    column<&Display::flags>(9),               column<&Display::spell_visual_id>(10),
    column<&Display::item_group_sounds_id>(11), column<&Display::helm_vis_male>(12),
    column<&Display::helm_vis_female>(13),    column<&Display::body_textures>(14),
    column<&Display::item_visual_id>(22),
};

// This display's helmet rules are wrong in the shipped table.
constexpr uint32_t kMisruledHelmDisplay = 35061;
constexpr uint32_t kMisruledHelmMale = 365;
constexpr uint32_t kMisruledHelmFemale = 245;

}  // namespace

Result<ItemDisplayCatalog> item_display_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kDisplayColumns, detail::ReadContext::FullPath,
                                                detail::ParseLabel::Bare));
    ItemDisplayCatalog c;
    c.reserve(table.record_count());
    detail::for_each_record(kDisplayColumns, table, 0, [&](uint32_t id, Display r) {
        if (r.model_name_left) r.model_name_left = model_path_to_m2(*r.model_name_left);
        if (r.model_name_right) r.model_name_right = model_path_to_m2(*r.model_name_right);
        if (r.icon) r.icon = "Interface\\Icons\\" + *r.icon;
        c.insert_or_assign(id, std::move(r));
    });
    if (auto it = c.find(kMisruledHelmDisplay); it != c.end()) {
        it->second.helm_vis_male = kMisruledHelmMale;
        it->second.helm_vis_female = kMisruledHelmFemale;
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
