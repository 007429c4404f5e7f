// Every server message variant by index: its name in code, the opcode whose name it
// carries in logs, and whether its log name is built from the message instead.

#include "korvath/protocol/messages/variant_table.hpp"

#include "korvath/protocol/opcodes.hpp"

namespace korvath::protocol {

#define KORVATH_NAMED_by_opcode false
#define KORVATH_NAMED_by_rule true
const std::array<VariantInfo, SERVER_MESSAGE_VARIANT_COUNT> SERVER_MESSAGE_VARIANTS = {{
#define KORVATH_SERVER_MESSAGE(variant, opcode, naming, event) {#variant, opcode, KORVATH_NAMED_##naming},
#include "korvath/protocol/protocol_table.def"
}};

}  // namespace korvath::protocol
