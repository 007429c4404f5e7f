#pragma once
// Reads tables made by WdbcBuilder back through the table reader, for tests of the reader and
// of the typed tables built on it.
//
//   auto t = parse_wdbc(b, wdbc_schema_of({DbcFieldKind::U32, DbcFieldKind::Str}));
//   ASSERT_TRUE(t) << fmt::format("{:#}", t.error());

#include <initializer_list>
#include <string>
#include <string_view>

#include "korvath/dbc/table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::testing {

// A schema of single-field columns of the given kinds, named F0, F1, ...
dbc::DbcSchema wdbc_schema_of(std::initializer_list<dbc::DbcFieldKind> kinds,
                              std::string name = "Test");

// The builder's bytes parsed under `schema`; errors name the table `name`.
Result<dbc::DbcTable> parse_wdbc(const WdbcBuilder& builder, dbc::DbcSchema schema,
                                 std::string_view name = "Test");

}  // namespace korvath::testing
