#include "korvath/formats/items/pet_foods.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

struct PetFoodRow {
    std::string name;  // empty: left out
};
constexpr detail::TableColumns kPetFoodColumns{
    "ItemPetFood", 10, detail::column<&PetFoodRow::name, detail::Localized>(1)};

constexpr uint32_t kPetFoodKinds = 8;  // mask bit k names pet food k + 1

}  // namespace

Result<ItemPetFoodCatalog> item_pet_food_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kPetFoodColumns, detail::ReadContext::FullPath));
    ItemPetFoodCatalog c;
    c.reserve(table.record_count());
    detail::for_each_record(kPetFoodColumns, table, data.locale_index, [&](uint32_t id, PetFoodRow r) {
        if (!r.name.empty()) c.insert_or_assign(id, std::move(r.name));
    });
    return c;
}

std::vector<std::string_view> pet_food_names(const ItemPetFoodCatalog& c, uint32_t mask) {
    std::vector<std::string_view> names;
    for (uint32_t bit = 0; bit < kPetFoodKinds; ++bit) {
        if (!(mask & (1u << bit))) continue;
        if (const auto* name = detail::find_or_null(c, bit + 1)) names.push_back(*name);
    }
    return names;
}

}  // namespace korvath::formats
