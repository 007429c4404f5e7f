// Client message writers: groups, raids, instances and the meeting stone.

#include "korvath/protocol/writers/group.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the group rows of the table.
#define KORVATH_WRITERS_GROUP
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_GROUP

Result<void> send_set_looking_for_group(WorldWriter& w, const std::array<uint32_t, 3>& slots,
                                        std::string_view comment) {
    BodyWriter b(13 + comment.size());
    for (auto v : slots) b.u32(v);
    b.text(comment);
    return b.send(w, CMSG_SET_LOOKING_FOR_GROUP);
}

}  // namespace korvath::protocol
