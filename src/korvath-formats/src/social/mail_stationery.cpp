#include "korvath/formats/social/mail_stationery.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

constexpr detail::TableColumns kStationeryColumns{
    "Stationery", 4,
    column<&StationeryRecord::id>(0),
    column<&StationeryRecord::item>(1),
    column<&StationeryRecord::texture>(2),
    column<&StationeryRecord::flags>(3),
};

}  // namespace

Result<StationeryCatalog> stationery_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kStationeryColumns));
    StationeryCatalog c;
    detail::for_each_record(kStationeryColumns, table, 0, [&](uint32_t, StationeryRecord stationery) {
        if (stationery.texture.empty()) return;
        // Every row is listed; the texture of an id is its last row's.
        c.textures.insert_or_assign(stationery.id, stationery.texture);
        c.entries.push_back(std::move(stationery));
    });
    return c;
}

std::string stationery_texture(const StationeryCatalog& c, uint32_t id) {
    const auto* texture = detail::find_or_null(c.textures, id);
    return texture ? *texture : std::string("STATIONERYTEST");
}

}  // namespace korvath::formats
