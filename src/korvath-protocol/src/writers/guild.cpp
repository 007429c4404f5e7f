// Client message writers: guilds, petitions and tabards.

#include "korvath/protocol/writers/guild.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the guild rows of the table.
#define KORVATH_WRITERS_GUILD
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_GUILD

Result<void> send_petition_buy(WorldWriter& w, Guid npc, std::string_view name) {
    BodyWriter b(72 + name.size());
    b.guid(npc).u32(0).u64(0).text(name).zeros(40).u16(0).u8(0).u32(0).u32(0);
    return b.send(w, CMSG_PETITION_BUY);
}

Result<void> send_save_guild_emblem(WorldWriter& w, Guid vendor, const std::array<uint32_t, 5>& design) {
    BodyWriter b(28);
    b.guid(vendor);
    for (auto d : design) b.u32(d);
    return b.send(w, MSG_SAVE_GUILD_EMBLEM);
}

}  // namespace korvath::protocol
