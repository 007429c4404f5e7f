#pragma once
// Client message writers: pet commands.

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the pets rows of the table.
#define KORVATH_WRITERS_PETS
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_PETS

Result<void> send_pet_set_action(WorldWriter& w, Guid pet_guid, std::span<const std::pair<uint32_t, uint32_t>> entries);

}  // namespace korvath::protocol
