#include "korvath/formats/interface/named_categories.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

namespace {

// ID, Name0..Name7, NameFlags; rows with an integer id and a non-empty name.
template <typename Keep>
Result<void> named_rows(const GameData& data, std::string_view name, Keep keep) {
    auto schema = detail::SchemaBuilder(std::string(name)).col("ID")
                      .numbered("Name", 0, 8, DbcColumnKind::String).col("NameFlags").build();
    auto table = KORVATH_TRY(dbc_read_table(data, dbc_table_path(name), std::move(schema), name));
    for (auto row : table) {
        auto id = row.u32(0);
        auto text = detail::localized_non_empty(table, row, 1, data.locale_index);
        if (id && text) keep(*id, std::move(*text));
    }
    return {};
}

}  // namespace

Result<std::unordered_map<uint32_t, std::string>> item_bag_families_load(const GameData& data) {
    std::unordered_map<uint32_t, std::string> families;
    KORVATH_TRY(named_rows(data, "ItemBagFamily",
                           [&](uint32_t id, std::string n) { families.insert_or_assign(id, std::move(n)); }));
    return families;
}

Result<std::vector<std::pair<std::string, uint32_t>>> gm_ticket_categories_load(const GameData& data) {
    std::vector<std::pair<std::string, uint32_t>> categories;
    KORVATH_TRY(named_rows(data, "GMTicketCategory",
                           [&](uint32_t id, std::string n) { categories.emplace_back(std::move(n), id); }));
    return categories;
}

}  // namespace korvath::formats
