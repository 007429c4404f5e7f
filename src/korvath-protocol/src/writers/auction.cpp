// Client message writers: auction house requests.

#include "korvath/protocol/writers/auction.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the auction rows of the table.
#define KORVATH_WRITERS_AUCTION
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_AUCTION

Result<void> send_auction_list_bidder_items(WorldWriter& w, Guid auctioneer, uint32_t list_from,
                                            std::span<const uint32_t> auction_ids) {
    return BodyWriter(16 + 4 * auction_ids.size())
        .guid(auctioneer)
        .u32(list_from)
        .counted_u32s(auction_ids)
        .send(w, CMSG_AUCTION_LIST_BIDDER_ITEMS);
}

}  // namespace korvath::protocol
