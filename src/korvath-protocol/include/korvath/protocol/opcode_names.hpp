#pragma once
// World opcode names for logs and error texts.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "korvath/protocol/opcodes.hpp"

namespace korvath::protocol {

struct OpcodeName {
    uint16_t opcode;
    std::string_view name;
};

extern const std::array<OpcodeName, OPCODE_COUNT> OPCODE_NAMES;

std::optional<std::string_view> opcode_name(uint16_t opcode);
// The name, or "?" when the opcode has none.
std::string_view opcode_name_or_unknown(uint16_t opcode);

}  // namespace korvath::protocol
