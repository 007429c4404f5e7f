#pragma once
// Client message writers: name and template queries.

#include <cstdint>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the queries rows of the table.
#define KORVATH_WRITERS_QUERIES
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_QUERIES

}  // namespace korvath::protocol
