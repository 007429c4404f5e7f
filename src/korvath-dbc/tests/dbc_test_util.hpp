#pragma once

#include <fmt/format.h>

#include "korvath/dbc/schema.hpp"

namespace korvath::dbc::test {

// A schema of single-field columns of the given kinds, named F0, F1, ...
inline DbcSchema schema_of(std::initializer_list<DbcFieldKind> kinds, std::string name = "Test") {
    DbcSchema s{std::move(name), {}};
    int i = 0;
    for (auto k : kinds) dbc_schema_push_column(s, {fmt::format("F{}", i++), 1, k});
    return s;
}

}  // namespace korvath::dbc::test
