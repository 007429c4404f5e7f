#include "korvath/formats/interface/rest_states.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using Exhaustion = ExhaustionRecord;
constexpr detail::TableColumns kExhaustionColumns{
    "Exhaustion", 15,
    detail::column<&Exhaustion::id>(0),
    detail::column<&Exhaustion::factor>(2),
    detail::column<&Exhaustion::name, detail::Localized>(5),
};

}  // namespace

std::vector<ExhaustionRecord> exhaustion_from_table(const DbcTable& table, uint8_t locale) {
    std::vector<ExhaustionRecord> out;
    out.reserve(table.record_count());
    for (const auto& row : table) {
        // A rest state needs its factor as a float: a row holding another kind there is left out.
        if (!row.u32(0) || !row.f32(2)) continue;
        out.push_back(detail::read_record(kExhaustionColumns, table, row, locale));
    }
    return out;
}

Result<std::vector<ExhaustionRecord>> exhaustion_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kExhaustionColumns, detail::ReadContext::FullPath,
                                                detail::ParseLabel::Bare));
    return exhaustion_from_table(table, data.locale_index);
}

}  // namespace korvath::formats
