#include "korvath/formats/tables/typed_table.hpp"

namespace korvath::formats {

std::string dbc_table_path(std::string_view name) {
    return fmt::format("DBFilesClient\\{}.dbc", name);
}

DbcSchema dbc_schema_numbered(std::string name, uint32_t count, std::string_view name_format,
                              DbcFieldKind kind, uint32_t first_number) {
    DbcSchema schema{std::move(name), {}};
    schema.columns.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        dbc_schema_push_column(schema, {fmt::format(fmt::runtime(name_format), first_number + i), 1, kind});
    return schema;
}

void dbc_schema_push_localized(DbcSchema& schema, std::string_view name) {
    dbc_schema_push_column(schema, {std::string(name), 1, DbcFieldKind::Str});
    dbc_schema_push_column(schema, {fmt::format("{}OtherLocales", name), 7, DbcFieldKind::Str});
    dbc_schema_push_column(schema, {fmt::format("{}Flags", name), 1, DbcFieldKind::U32});
}

Result<DbcTable> dbc_load_table_at(const GameData& data, std::string_view path,
                                   std::string read_context, DbcSchema schema,
                                   std::string_view table_name) {
    auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, path), std::move(read_context));
    return dbc_parse_table(std::move(bytes), std::move(schema), table_name);
}

Result<DbcTable> dbc_load_table(const GameData& data, std::string_view name, DbcSchema schema) {
    return dbc_load_table_at(data, dbc_table_path(name), fmt::format("reading {}.dbc", name),
                             std::move(schema), name);
}

Result<DbcTable> dbc_read_table(const GameData& data, std::string_view path, DbcSchema schema,
                                std::string_view table_name) {
    return dbc_load_table_at(data, path, fmt::format("reading {}", path), std::move(schema),
                             table_name);
}

Result<std::unordered_map<uint32_t, std::string>> read_id_name_table(
    const GameData& data, std::string_view path, uint32_t name_column, uint32_t column_count,
    std::string_view schema_name) {
    DbcSchema schema = dbc_schema_numbered(std::string(schema_name), column_count, "c{}", DbcFieldKind::Uint);
    if (name_column < column_count) schema.columns[name_column] = {"Name", 1, DbcFieldKind::Str};
    auto table = KORVATH_TRY(dbc_read_table(data, path, std::move(schema), schema_name));
    std::unordered_map<uint32_t, std::string> names;
    names.reserve(table.record_count());
    for (auto row : table) {
        auto id = row.u32(0);
        if (!id) continue;
        auto name = dbc_record_localized_string(table, row, name_column, data.locale_index);
        if (!name || name->empty()) continue;
        names.insert_or_assign(*id, std::move(*name));
    }
    return names;
}

std::set<uint32_t> table_id_set(const DbcTable& table) {
    std::set<uint32_t> ids;
    for (auto row : table)
        if (auto id = row.u32(0)) ids.insert(*id);
    return ids;
}

}  // namespace korvath::formats
