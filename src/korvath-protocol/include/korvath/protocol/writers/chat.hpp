#pragma once
// Client message writers: chat, channels and emotes.

#include <cstdint>
#include <optional>
#include <string_view>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the chat rows of the table.
#define KORVATH_WRITERS_CHAT
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_CHAT

// The chat language defaults to the writer's; the target is written for whispers (6) and
// channels (14) only.
Result<void> send_chat(WorldWriter& w, uint32_t chat_type, std::optional<uint32_t> language,
                       std::optional<std::string_view> target, std::string_view text);
Result<void> send_addon_message(WorldWriter& w, uint32_t chat_type, std::string_view text);
Result<void> send_text_emote(WorldWriter& w, uint32_t text_id, Guid target);

}  // namespace korvath::protocol
