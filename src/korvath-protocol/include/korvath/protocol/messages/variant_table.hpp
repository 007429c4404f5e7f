#pragma once
// The server message variants by index (0 to 276).

#include <array>
#include <cstdint>
#include <string_view>

#include "korvath/protocol/messages/message_index.hpp"

namespace korvath::protocol {

struct VariantInfo {
    std::string_view variant;  // the variant's name in code, e.g. "CharEnum"
    uint16_t opcode;           // the (first) opcode it stands for
    bool named_by_rule;        // its log name is built from the message
};

extern const std::array<VariantInfo, SERVER_MESSAGE_VARIANT_COUNT> SERVER_MESSAGE_VARIANTS;

}  // namespace korvath::protocol
