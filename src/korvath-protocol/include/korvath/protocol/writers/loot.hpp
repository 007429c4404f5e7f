#pragma once
// Client message writers: looting, rolls and the loot method.

#include <cstdint>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the loot rows of the table.
#define KORVATH_WRITERS_LOOT
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_LOOT

}  // namespace korvath::protocol
