#include "korvath/formats/tables/typed_table.hpp"

namespace korvath::formats {

std::string dbc_table_path(std::string_view name) {
    return fmt::format("DBFilesClient\\{}.dbc", name);
}

Result<DbcTable> dbc_load_table_at(const GameData& data, std::string_view path,
                                   std::string read_context, DbcSchema schema,
                                   std::string_view table_name) {
    auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, path), std::move(read_context));
    return dbc_parse_table(std::move(bytes), std::move(schema), table_name);
}

std::set<uint32_t> table_id_set(const DbcTable& table) {
    std::set<uint32_t> ids;
    for (auto row : table)
        if (auto id = row.u32(0)) ids.insert(*id);
    return ids;
}

}  // namespace korvath::formats
