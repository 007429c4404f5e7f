// Names of decoded messages for logs.

#include <fmt/format.h>

#include "korvath/protocol/opcode_names.hpp"
#include "korvath/protocol/server_message.hpp"

namespace korvath::protocol {
namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string by_table(uint16_t index) {
    return std::string(opcode_name_or_unknown(SERVER_MESSAGE_VARIANTS[index].opcode));
}

}  // namespace

std::string server_message_name(const ServerMessage& message) {
    return std::visit(
        Overloaded{
            [](const MoveRelay& m) { return fmt::format("MSG_MOVE relay ({:#06x})", m.opcode); },
            [](const Unhandled& m) { return fmt::format("opcode {:#06x}", m.opcode); },
            [](const auto& m) { return by_table(std::decay_t<decltype(m)>::INDEX); },
        },
        message);
}

}  // namespace korvath::protocol
