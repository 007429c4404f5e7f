#include "korvath/formats/interface/world_state_ui.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;

// Field 22 is not read.
using Readout = WorldStateUiRecord;
constexpr detail::TableColumns kReadoutColumns{
    "WorldStateUI", 39,
    column<&Readout::id>(0),
    column<&Readout::map_id>(1),
    column<&Readout::area_id>(2),
    column<&Readout::icon>(3),
    column<&Readout::text, Localized>(4),
    column<&Readout::tooltip, Localized>(13),
    column<&Readout::state_variable>(23),
    column<&Readout::type>(24),
    column<&Readout::dynamic_icon>(25),
    column<&Readout::dynamic_tooltip, Localized>(26),
    column<&Readout::extended_ui>(35),
    column<&Readout::extended_ui_state_variables>(36),
};

}  // namespace

Result<std::vector<WorldStateUiRecord>> world_state_ui_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kReadoutColumns, detail::ReadContext::FileName,
                                                detail::ParseLabel::Bare));
    std::vector<WorldStateUiRecord> out;
    out.reserve(table.record_count());
    detail::for_each_record(kReadoutColumns, table, data.locale_index,
                            [&](uint32_t, WorldStateUiRecord r) { out.push_back(std::move(r)); });
    return out;
}

}  // namespace korvath::formats
