#include "korvath/formats/interface/lfg_dungeons.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using Dungeon = LfgDungeonRecord;
constexpr detail::TableColumns kDungeonColumns{
    "LFGDungeons", 14,
    detail::column<&Dungeon::id>(0),
    detail::column<&Dungeon::name, detail::Localized>(1),
    detail::column<&Dungeon::min_level>(10),
    detail::column<&Dungeon::max_level>(11),
    detail::column<&Dungeon::type>(12),
    detail::column<&Dungeon::faction>(13),
};

}  // namespace

std::vector<LfgDungeonRecord> lfg_dungeons_from_table(const DbcTable& table, uint8_t locale) {
    std::vector<LfgDungeonRecord> out;
    for (const auto& row : table) {
        // A dungeon row needs all of its integer fields: a shorter row is left out.
        if (!row.u32(0) || !row.u32(10) || !row.u32(11) || !row.u32(12) || !row.u32(13)) continue;
        out.push_back(detail::read_record(kDungeonColumns, table, row, locale));
    }
    return out;
}

Result<std::vector<LfgDungeonRecord>> lfg_dungeons_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kDungeonColumns, detail::ReadContext::FullPath,
                                                detail::ParseLabel::Bare));
    return lfg_dungeons_from_table(table, data.locale_index);
}

}  // namespace korvath::formats
