#pragma once
// Client message writers: player trade.

#include <cstdint>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the trade rows of the table.
#define KORVATH_WRITERS_TRADE
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_TRADE

Result<void> send_accept_trade(WorldWriter& w);

}  // namespace korvath::protocol
