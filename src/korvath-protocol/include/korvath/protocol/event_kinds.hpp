#pragma once
// The kinds of session events: the keys of the client's handler table, from
// protocol_table.def. The numbers never change.

#include <cstdint>

namespace korvath::protocol {

enum class EventKind : uint16_t {
#define KORVATH_EVENT_KIND(kind, number) kind = number,
#include "korvath/protocol/protocol_table.def"
};

#define KORVATH_EVENT_KIND(kind, number) +1
inline constexpr uint16_t SESSION_EVENT_KIND_COUNT = 0
#include "korvath/protocol/protocol_table.def"
    ;

}  // namespace korvath::protocol
