#include "korvath/formats/items/auction_houses.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

using House = AuctionHouseRecord;
constexpr detail::TableColumns kAuctionHouseColumns{
    "AuctionHouse", 13,
    column<&House::faction_id>(1),
    column<&House::deposit_percent>(2),
    column<&House::cut_percent>(3),
    column<&House::name, detail::Localized>(4),
};

}  // namespace

Result<AuctionHouseCatalog> auction_house_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kAuctionHouseColumns, detail::ReadContext::FullPath,
                                                detail::ParseLabel::Bare));
    return detail::records_by_id(kAuctionHouseColumns, table, data.locale_index);
}

std::optional<uint32_t> auction_house_deposit_percent(const AuctionHouseCatalog& c, uint32_t id) {
    const auto* h = detail::find_or_null(c, id);
    if (!h) return std::nullopt;
    return h->deposit_percent;
}

}  // namespace korvath::formats
