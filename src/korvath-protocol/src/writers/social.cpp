// Client message writers: friends, ignores, inspection and who.

#include "korvath/protocol/writers/social.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the social rows of the table.
#define KORVATH_WRITERS_SOCIAL
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_SOCIAL

Result<void> send_who(WorldWriter& w, const WhoRequest& q) {
    BodyWriter b(32 + q.player_name.size() + q.guild_name.size());
    b.u32(q.level_min).u32(q.level_max).text(q.player_name).text(q.guild_name).u32(q.race_mask).u32(q.class_mask);
    size_t zones = std::min<size_t>(q.zones.size(), 10);
    b.u32(static_cast<uint32_t>(zones));
    for (size_t i = 0; i < zones; ++i) b.u32(q.zones[i]);
    size_t terms = std::min<size_t>(q.search_terms.size(), 4);
    b.u32(static_cast<uint32_t>(terms));
    for (size_t i = 0; i < terms; ++i) b.text(q.search_terms[i]);
    return b.send(w, CMSG_WHO);
}

}  // namespace korvath::protocol
