#pragma once
// Client message writers: quest givers and the quest log.

#include <cstdint>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the quests rows of the table.
#define KORVATH_WRITERS_QUESTS
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_QUESTS

}  // namespace korvath::protocol
