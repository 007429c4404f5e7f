// The world opcodes and their names, sorted by opcode (the table keeps them so).

#include "korvath/protocol/opcode_names.hpp"

#include <algorithm>

namespace korvath::protocol {

const std::array<OpcodeName, OPCODE_COUNT> OPCODE_NAMES = {{
#define KORVATH_OPCODE(name, value) {value, #name},
#include "korvath/protocol/protocol_table.def"
}};

std::optional<std::string_view> opcode_name(uint16_t opcode) {
    auto it = std::lower_bound(OPCODE_NAMES.begin(), OPCODE_NAMES.end(), opcode,
                               [](const OpcodeName& e, uint16_t op) { return e.opcode < op; });
    if (it == OPCODE_NAMES.end() || it->opcode != opcode) return std::nullopt;
    return it->name;
}

std::string_view opcode_name_or_unknown(uint16_t opcode) { return opcode_name(opcode).value_or("?"); }

}  // namespace korvath::protocol
