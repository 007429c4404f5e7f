#pragma once
// The index of each server message (its variant), in the order of protocol_table.def.

#include <cstddef>
#include <cstdint>

namespace korvath::protocol {

namespace message_index {
enum : uint16_t {
#define KORVATH_SERVER_MESSAGE(variant, opcode, naming, event) variant,
#include "korvath/protocol/protocol_table.def"
};
}  // namespace message_index

#define KORVATH_SERVER_MESSAGE(variant, opcode, naming, event) +1
inline constexpr size_t SERVER_MESSAGE_VARIANT_COUNT = 0
#include "korvath/protocol/protocol_table.def"
    ;

}  // namespace korvath::protocol
