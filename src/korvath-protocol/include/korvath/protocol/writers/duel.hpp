#pragma once
// Client message writers: duel answers.

#include <cstdint>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the duel rows of the table.
#define KORVATH_WRITERS_DUEL
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_DUEL

}  // namespace korvath::protocol
