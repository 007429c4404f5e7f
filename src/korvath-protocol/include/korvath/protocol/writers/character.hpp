#pragma once
// Client message writers: the character's own state: stance, sheath, equipment display, factions, death and corpse,
// world triggers.

#include <cstdint>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the character rows of the table.
#define KORVATH_WRITERS_CHARACTER
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_CHARACTER

}  // namespace korvath::protocol
