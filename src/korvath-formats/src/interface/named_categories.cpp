#include "korvath/formats/interface/named_categories.hpp"

#include "tables/named_rows.hpp"

namespace korvath::formats {

Result<std::unordered_map<uint32_t, std::string>> item_bag_families_load(const GameData& data) {
    std::unordered_map<uint32_t, std::string> families;
    KORVATH_TRY(detail::named_rows_load(
        data, "ItemBagFamily", [&](uint32_t id, std::string n) { families.insert_or_assign(id, std::move(n)); }));
    return families;
}

Result<std::vector<std::pair<std::string, uint32_t>>> gm_ticket_categories_load(const GameData& data) {
    std::vector<std::pair<std::string, uint32_t>> categories;
    KORVATH_TRY(detail::named_rows_load(
        data, "GMTicketCategory", [&](uint32_t id, std::string n) { categories.emplace_back(std::move(n), id); }));
    return categories;
}

}  // namespace korvath::formats
