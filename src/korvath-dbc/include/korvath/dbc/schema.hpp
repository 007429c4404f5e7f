#pragma once
// A typed reader's description of a table: its name and its columns in file order.

#include <cstdint>
#include <string>
#include <vector>

namespace korvath::dbc {

// The kind of a 32-bit field. Both namings are in use: U32/I32/F32/Str and Uint/Int/Float/String
// name the same four values.
enum class DbcFieldKind : uint8_t {
    U32 = 0,
    I32 = 1,
    F32 = 2,
    Str = 3,
    Uint = 0,
    Int = 1,
    Float = 2,
    String = 3,
};
using DbcColumnKind = DbcFieldKind;

struct DbcColumn {
    std::string name;
    uint32_t count = 1;  // consecutive 32-bit fields the column spans
    DbcFieldKind kind = DbcFieldKind::U32;
};

struct DbcSchema {
    std::string name;
    std::vector<DbcColumn> columns;

    // The sum of the columns' counts.
    uint64_t field_total() const;
};

void dbc_schema_push_column(DbcSchema& schema, DbcColumn column);

}  // namespace korvath::dbc
