#include "korvath/formats/interface/world_state_ui.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::u32_or;

Result<std::vector<WorldStateUiRecord>> world_state_ui_load(const GameData& data) {
    DbcSchema s{"WorldStateUI", {}};
    for (auto name : {"ID", "MapID", "AreaID"}) dbc_schema_push_column(s, {name, 1, DbcFieldKind::U32});
    dbc_schema_push_column(s, {"Icon", 1, DbcFieldKind::Str});
    dbc_schema_push_localized(s, "Text");
    dbc_schema_push_localized(s, "Tooltip");
    for (auto name : {"UnreadCol22", "StateVariable", "Type"}) dbc_schema_push_column(s, {name, 1, DbcFieldKind::U32});
    dbc_schema_push_column(s, {"DynamicIcon", 1, DbcFieldKind::Str});
    dbc_schema_push_localized(s, "DynamicTooltip");
    dbc_schema_push_column(s, {"ExtendedUI", 1, DbcFieldKind::Str});
    dbc_schema_push_column(s, {"ExtendedUIStateVariable", 3, DbcFieldKind::U32});
    auto table = KORVATH_TRY(dbc_load_table(data, "WorldStateUI", std::move(s)));

    std::vector<WorldStateUiRecord> out;
    out.reserve(table.record_count());
    const uint8_t locale = data.locale_index;
    for (auto row : table) {
        auto id = row.u32(0);
        if (!id) continue;
        WorldStateUiRecord r;
        r.id = *id;
        r.map_id = u32_or(row, 1);
        r.area_id = u32_or(row, 2);
        r.icon = dbc::dbc_record_string(table, row, 3).value_or("");
        r.text = detail::localized_or_empty(table, row, 4, locale);
        r.tooltip = detail::localized_or_empty(table, row, 13, locale);
        r.state_variable = u32_or(row, 23);
        r.type = u32_or(row, 24);
        r.dynamic_icon = dbc::dbc_record_string(table, row, 25).value_or("");
        r.dynamic_tooltip = detail::localized_or_empty(table, row, 26, locale);
        r.extended_ui = dbc::dbc_record_string(table, row, 35).value_or("");
        r.extended_ui_state_variables = {u32_or(row, 36), u32_or(row, 37), u32_or(row, 38)};
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace korvath::formats
