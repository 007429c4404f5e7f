#pragma once
// Client message writers: moving, equipping and banking items.

#include <cstdint>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the inventory rows of the table.
#define KORVATH_WRITERS_INVENTORY
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_INVENTORY

Result<void> send_destroy_item(WorldWriter& w, uint8_t bag_index, uint8_t slot, uint8_t count);

}  // namespace korvath::protocol
