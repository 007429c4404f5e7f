#include "korvath/formats/items/pet_foods.hpp"

#include "tables/named_rows.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

constexpr uint32_t kPetFoodKinds = 8;  // mask bit k names pet food k + 1

}  // namespace

Result<ItemPetFoodCatalog> item_pet_food_catalog_load(const GameData& data) {
    ItemPetFoodCatalog c;  // a row without a name is left out
    KORVATH_TRY(detail::named_rows_load(
        data, "ItemPetFood", [&](uint32_t id, std::string name) { c.insert_or_assign(id, std::move(name)); },
        detail::ParseLabel::FileName));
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
