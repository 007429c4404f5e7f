// Client message writers: player trade.

#include "korvath/protocol/writers/trade.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the trade rows of the table.
#define KORVATH_WRITERS_TRADE
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_TRADE

Result<void> send_accept_trade(WorldWriter& w) { return BodyWriter(4).u32(1).send(w, CMSG_ACCEPT_TRADE); }

}  // namespace korvath::protocol
