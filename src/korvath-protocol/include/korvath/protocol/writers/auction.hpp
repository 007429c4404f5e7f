#pragma once
// Client message writers: auction house requests.

#include <cstdint>
#include <span>
#include <string_view>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the auction rows of the table.
#define KORVATH_WRITERS_AUCTION
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_AUCTION

Result<void> send_auction_list_bidder_items(WorldWriter& w, Guid auctioneer, uint32_t list_from,
                                            std::span<const uint32_t> auction_ids);

}  // namespace korvath::protocol
