// Client message writers: vendors, trainers, gossip, taxis, banks, stables and spirit healers.

#include "korvath/protocol/writers/npc.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the npc rows of the table.
#define KORVATH_WRITERS_NPC
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_NPC

Result<void> send_buy_item(WorldWriter& w, Guid vendor, uint32_t entry, uint8_t count) {
    return BodyWriter(14).guid(vendor).u32(entry).u8(count).u8(0).send(w, CMSG_BUY_ITEM);
}

Result<void> send_gossip_select_option(WorldWriter& w, Guid guid, uint32_t option,
                                       std::optional<std::string_view> code) {
    BodyWriter b(13 + (code ? code->size() : 0));
    b.guid(guid).u32(option);
    if (code) b.text(*code);
    return b.send(w, CMSG_GOSSIP_SELECT_OPTION);
}

Result<void> send_activate_taxi_express(WorldWriter& w, Guid guid, uint32_t total_cost,
                                        std::span<const uint32_t> nodes) {
    return BodyWriter(16 + 4 * nodes.size())
        .guid(guid)
        .u32(total_cost)
        .counted_u32s(nodes)
        .send(w, CMSG_ACTIVATETAXIEXPRESS);
}

}  // namespace korvath::protocol
