// Client message writers: pet commands.

#include "korvath/protocol/writers/pets.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the pets rows of the table.
#define KORVATH_WRITERS_PETS
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_PETS

Result<void> send_pet_set_action(WorldWriter& w, Guid pet_guid,
                                 std::span<const std::pair<uint32_t, uint32_t>> entries) {
    BodyWriter b(8 + 8 * entries.size());
    b.guid(pet_guid);
    for (auto [first, second] : entries) b.u32(first).u32(second);
    return b.send(w, CMSG_PET_SET_ACTION);
}

}  // namespace korvath::protocol
