#pragma once
// What the typed table readers share: the tables' path, the field kinds, and reading a table at
// a path. A reader declares its table's columns once (the schema and the row reads come from
// that one list) and loads it with its own failure wording: read failures carry the context
// "reading {Name}.dbc" or the path; parse failures name the table.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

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

// Reads `path` (failure: `read_context`, e.g. "reading {}" with the path) and parses it
// against the schema; parse errors name `table_name`.
Result<DbcTable> dbc_load_table_at(const GameData& data, std::string_view path,
                                   std::string read_context, DbcSchema schema,
                                   std::string_view table_name);

// The integer ids of field 0, ascending, without repeats.
std::set<uint32_t> table_id_set(const DbcTable& table);

}  // namespace korvath::formats
