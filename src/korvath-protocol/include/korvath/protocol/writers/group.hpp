#pragma once
// Client message writers: groups, raids, instances and the meeting stone.

#include <array>
#include <cstdint>
#include <string_view>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the group rows of the table.
#define KORVATH_WRITERS_GROUP
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_GROUP

Result<void> send_set_looking_for_group(WorldWriter& w, const std::array<uint32_t, 3>& slots, std::string_view comment);

}  // namespace korvath::protocol
