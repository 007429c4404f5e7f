#include "korvath/formats/interface/page_materials.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

struct MaterialRow {
    uint32_t id = 0;
    std::string name;
};

constexpr detail::TableColumns kMaterialColumns{
    "PageTextMaterial", 2,
    detail::column<&MaterialRow::id>(0),
    detail::column<&MaterialRow::name>(1),
};

}  // namespace

Result<PageTextMaterialCatalog> page_text_material_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kMaterialColumns));
    PageTextMaterialCatalog c;
    detail::for_each_record(kMaterialColumns, table, 0, [&](uint32_t id, MaterialRow material) {
        // A row without a name leaves an earlier row of its id in place.
        if (!material.name.empty()) c.insert_or_assign(id, std::move(material.name));
    });
    return c;
}

}  // namespace korvath::formats
