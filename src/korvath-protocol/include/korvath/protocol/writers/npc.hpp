#pragma once
// Client message writers: vendors, trainers, gossip, taxis, banks, stables and spirit healers.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the npc rows of the table.
#define KORVATH_WRITERS_NPC
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_NPC

Result<void> send_buy_item(WorldWriter& w, Guid vendor, uint32_t entry, uint8_t count);
Result<void> send_gossip_select_option(WorldWriter& w, Guid guid, uint32_t option,
                                       std::optional<std::string_view> code);
Result<void> send_activate_taxi_express(WorldWriter& w, Guid guid, uint32_t total_cost,
                                        std::span<const uint32_t> nodes);

}  // namespace korvath::protocol
