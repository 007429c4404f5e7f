#pragma once
// The typed-table pattern every table reader follows:
//
//   DbcSchema schema = dbc_schema_numbered("AreaTable", 25, "c{}", DbcColumnKind::Uint);
//   schema.columns[11] = {"AreaName", 1, DbcColumnKind::String};
//   auto table = KORVATH_TRY(dbc_load_table(data, "AreaTable", std::move(schema)));
//   for (auto row : table) {
//       auto id = row.u32(0);                    // absent: not an integer field
//       auto name = dbc_record_localized_string(table, row, 11, data.locale_index);
//       ...
//   }
//
// Read failures carry the context "reading {Name}.dbc"; parse failures name the table.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "korvath/dbc/schema.hpp"
#include "korvath/dbc/table.hpp"
#include "korvath/formats/format_error.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using dbc::DbcColumn;
using dbc::DbcColumnKind;
using dbc::DbcField;
using dbc::DbcFieldKind;
using dbc::DbcRecord;
using dbc::DbcSchema;
using dbc::DbcTable;
using dbc::dbc_parse_table;
using dbc::dbc_record_localized_string;
using dbc::dbc_record_string;
using dbc::dbc_schema_push_column;

// "DBFilesClient\{name}.dbc".
std::string dbc_table_path(std::string_view name);

// A schema of `count` single-field columns of one kind, each named by `name_format` (a {fmt}
// pattern such as "c{}" or "F{}") from `first_number` on.
DbcSchema dbc_schema_numbered(std::string name, uint32_t count, std::string_view name_format,
                              DbcFieldKind kind, uint32_t first_number = 0);

// A localized text's columns: N (Str), "{N}OtherLocales" (Str, 7 fields), "{N}Flags" (U32).
void dbc_schema_push_localized(DbcSchema& schema, std::string_view name);

// Reads "DBFilesClient\{name}.dbc" (failure: context "reading {name}.dbc") and parses it
// against the schema under `name`.
Result<DbcTable> dbc_load_table(const GameData& data, std::string_view name, DbcSchema schema);

// Reads `path` (failure: context "reading {path}") and parses it under `table_name`.
Result<DbcTable> dbc_read_table(const GameData& data, std::string_view path, DbcSchema schema,
                                std::string_view table_name);

// As above for any path and read context (e.g. "reading {}" with the full path); parse errors
// name `table_name`.
Result<DbcTable> dbc_load_table_at(const GameData& data, std::string_view path,
                                   std::string read_context, DbcSchema schema,
                                   std::string_view table_name);

// The id -> localized name map of a table of `column_count` integer columns "c{}" whose column
// `name_column` is "Name" (a string); rows without an integer id or with an empty name are
// left out, a later row replaces an earlier one. Read failure: "reading {path}".
Result<std::unordered_map<uint32_t, std::string>> read_id_name_table(
    const GameData& data, std::string_view path, uint32_t name_column, uint32_t column_count,
    std::string_view schema_name);

// The integer ids of field 0, ascending, without repeats.
std::set<uint32_t> table_id_set(const DbcTable& table);

}  // namespace korvath::formats
