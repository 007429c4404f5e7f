#pragma once
// For each message index, the kind of the one event that carries the message's fields
// unchanged, or -1 where the expansion reshapes the message or yields no event.

#include <array>
#include <cstdint>

#include "korvath/protocol/event_kinds.hpp"
#include "korvath/protocol/messages/message_index.hpp"

namespace korvath::protocol::detail {

#define KORVATH_PLAIN_KIND_plain(kind) static_cast<int16_t>(EventKind::kind)
#define KORVATH_PLAIN_KIND_reshaped int16_t{-1}
inline constexpr std::array<int16_t, SERVER_MESSAGE_VARIANT_COUNT> PLAIN_EVENT_KIND = {
#define KORVATH_SERVER_MESSAGE(variant, opcode, naming, event) KORVATH_PLAIN_KIND_##event,
#include "korvath/protocol/protocol_table.def"
};
#undef KORVATH_PLAIN_KIND_plain
#undef KORVATH_PLAIN_KIND_reshaped

}  // namespace korvath::protocol::detail
