// Client message writers: moving, equipping and banking items.

#include "korvath/protocol/writers/inventory.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the inventory rows of the table.
#define KORVATH_WRITERS_INVENTORY
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_INVENTORY

Result<void> send_destroy_item(WorldWriter& w, uint8_t bag_index, uint8_t slot, uint8_t count) {
    return BodyWriter(6).u8(bag_index).u8(slot).u8(count).zeros(3).send(w, CMSG_DESTROYITEM);
}

}  // namespace korvath::protocol
