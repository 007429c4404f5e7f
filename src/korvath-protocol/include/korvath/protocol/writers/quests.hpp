#pragma once
// Client message writers: quest givers and the quest log.

#include <cstdint>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

#define KORVATH_WRITERS_QUESTS
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_QUESTS

}  // namespace korvath::protocol
