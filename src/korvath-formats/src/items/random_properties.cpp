#include "korvath/formats/items/random_properties.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

using Property = ItemRandomPropertiesRecord;
constexpr detail::TableColumns kRandomPropertyColumns{
    "ItemRandomProperties", 16,
    column<&Property::enchantments>(2),
    column<&Property::suffix, detail::Localized>(7),
};

}  // namespace

Result<ItemRandomPropertiesCatalog> item_random_properties_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kRandomPropertyColumns, detail::ReadContext::FullPath,
                                                detail::ParseLabel::Bare));
    ItemRandomPropertiesCatalog c;
    c.reserve(table.record_count());
    detail::for_each_record(kRandomPropertyColumns, table, data.locale_index, [&](uint32_t id, Property p) {
        if (!p.suffix.empty()) c.insert_or_assign(id, std::move(p));
    });
    return c;
}

}  // namespace korvath::formats
