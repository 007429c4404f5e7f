#pragma once
// Client message writers: battlegrounds, honour and the PvP flag.

#include <cstdint>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

#define KORVATH_WRITERS_BATTLEGROUND
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_BATTLEGROUND

}  // namespace korvath::protocol
