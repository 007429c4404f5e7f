#include "korvath/testing/dbc/wdbc_table.hpp"

#include <fmt/format.h>

namespace korvath::testing {

dbc::DbcSchema wdbc_schema_of(std::initializer_list<dbc::DbcFieldKind> kinds, std::string name) {
    dbc::DbcSchema s{std::move(name), {}};
    int i = 0;
    for (auto k : kinds) dbc::dbc_schema_push_column(s, {fmt::format("F{}", i++), 1, k});
    return s;
}

Result<dbc::DbcTable> parse_wdbc(const WdbcBuilder& builder, dbc::DbcSchema schema,
                                 std::string_view name) {
    return dbc::dbc_parse_table(builder.build(), std::move(schema), name);
}

}  // namespace korvath::testing
