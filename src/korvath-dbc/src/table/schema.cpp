#include "korvath/dbc/schema.hpp"

namespace korvath::dbc {

uint64_t DbcSchema::field_total() const {
    uint64_t total = 0;
    for (const auto& c : columns) total += c.count;
    return total;
}

void dbc_schema_push_column(DbcSchema& schema, DbcColumn column) {
    schema.columns.push_back(std::move(column));
}

}  // namespace korvath::dbc
