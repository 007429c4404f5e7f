#pragma once
// The world opcodes by name, from protocol_table.def; shared by the client's writers and
// decoders and by a server that writes the same messages.

#include <cstddef>
#include <cstdint>

namespace korvath::protocol {

#define KORVATH_OPCODE(name, value) inline constexpr uint16_t name = value;
#include "korvath/protocol/protocol_table.def"

#define KORVATH_OPCODE(name, value) +1
inline constexpr size_t OPCODE_COUNT = 0
#include "korvath/protocol/protocol_table.def"
    ;

}  // namespace korvath::protocol
