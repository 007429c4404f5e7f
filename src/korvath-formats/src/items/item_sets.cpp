#include "korvath/formats/items/item_sets.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

struct ItemSetRow {
    std::string name;  // empty: the set is left out
    std::array<uint32_t, 17> items{};  // 0: none
    std::array<uint32_t, 8> spells{};  // 0: no bonus
    std::array<uint32_t, 8> thresholds{};
    uint32_t required_skill = 0;
    uint32_t required_skill_rank = 0;
};
constexpr detail::TableColumns kItemSetColumns{
    "ItemSet", 45,
    column<&ItemSetRow::name, detail::Localized>(1),
    column<&ItemSetRow::items>(10),
    column<&ItemSetRow::spells>(27),
    column<&ItemSetRow::thresholds>(35),
    column<&ItemSetRow::required_skill>(43),
    column<&ItemSetRow::required_skill_rank>(44),
};

}  // namespace

ItemSetCatalog item_set_catalog_from_table(const DbcTable& table, uint8_t locale) {
    ItemSetCatalog c;
    c.reserve(table.record_count());
    detail::for_each_record(kItemSetColumns, table, locale, [&](uint32_t id, ItemSetRow r) {
        if (r.name.empty()) return;
        ItemSetRecord s;
        s.name = std::move(r.name);
        for (const uint32_t item : r.items) {
            if (item) s.items.push_back(item);
        }
        for (size_t k = 0; k < r.spells.size(); ++k) {
            if (r.spells[k]) s.bonuses.push_back({r.thresholds[k], r.spells[k]});
        }
        s.required_skill = r.required_skill;
        s.required_skill_rank = r.required_skill_rank;
        c.insert_or_assign(id, std::move(s));
    });
    return c;
}

Result<ItemSetCatalog> item_set_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kItemSetColumns, detail::ReadContext::FullPath,
                                                detail::ParseLabel::Bare));
    return item_set_catalog_from_table(table, data.locale_index);
}

}  // namespace korvath::formats
