#include "korvath/formats/interface/realm_list.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::ParseLabel;
using detail::ReadContext;

// Field 0, the configuration's id, is not read.
using Config = RealmConfigRecord;
constexpr detail::TableColumns kConfigColumns{
    "Cfg_Configs", 4,
    column<&Config::realm_type>(1),
    column<&Config::player_killing_allowed>(2),
    column<&Config::roleplaying_realm>(3),
};

struct CategoryRow {
    uint32_t id = 0;
    uint32_t region = 0;
    std::string name;
};

constexpr detail::TableColumns kCategoryColumns{
    "Cfg_Categories", 11,
    column<&CategoryRow::id>(0),
    column<&CategoryRow::region>(1),
    column<&CategoryRow::name, detail::Localized>(2),
};

}  // namespace

Result<std::vector<RealmConfigRecord>> realm_configs_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kConfigColumns, ReadContext::FullPath, ParseLabel::Bare));
    std::vector<RealmConfigRecord> out;
    for (const auto& row : table) out.push_back(detail::read_record(kConfigColumns, table, row));
    return out;
}

Result<std::vector<RealmCategoryRecord>> realm_categories_load(const GameData& data, uint32_t region) {
    auto table = KORVATH_TRY(detail::load_table(data, kCategoryColumns, ReadContext::FullPath, ParseLabel::Bare));
    std::vector<RealmCategoryRecord> out;
    for (const auto& row : table) {
        if (!row.u32(0) || row.u32(1) != region) continue;
        auto category = detail::read_record(kCategoryColumns, table, row, data.locale_index);
        out.push_back({std::move(category.name), category.id});
    }
    return out;
}

}  // namespace korvath::formats
