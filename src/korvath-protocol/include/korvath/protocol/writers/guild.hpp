#pragma once
// Client message writers: guilds, petitions and tabards.

#include <array>
#include <cstdint>
#include <string_view>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the guild rows of the table.
#define KORVATH_WRITERS_GUILD
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_GUILD

Result<void> send_petition_buy(WorldWriter& w, Guid npc, std::string_view name);
Result<void> send_save_guild_emblem(WorldWriter& w, Guid vendor, const std::array<uint32_t, 5>& design);

}  // namespace korvath::protocol
