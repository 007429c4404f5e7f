#include "net/command_bridge.hpp"

#include <variant>

namespace korvath::app::net {

namespace {

io::NetCommand as_net_command(const apply::OutgoingCommand& command) {
    return std::visit(
        [](const auto& c) -> io::NetCommand {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, apply::NameQuery>) {
                return io::command::NameQuery{c.guid};
            } else if constexpr (std::is_same_v<C, apply::CreatureQuery>) {
                return io::command::CreatureQuery{c.entry, c.guid};
            } else if constexpr (std::is_same_v<C, apply::PetNameQuery>) {
                return io::command::PetNameQuery{c.pet_number, c.guid};
            } else if constexpr (std::is_same_v<C, apply::GameObjectQuery>) {
                return io::command::GameObjectQuery{c.entry, c.guid};
            } else if constexpr (std::is_same_v<C, apply::ItemQuery>) {
                return io::command::ItemQuery{c.entry, c.guid};
            } else if constexpr (std::is_same_v<C, apply::PageTextQuery>) {
                return io::command::PageTextQuery{c.page_id, c.guid};
            } else if constexpr (std::is_same_v<C, apply::QuestQuery>) {
                return io::command::QuestQuery{c.quest};
            } else {
                static_assert(std::is_same_v<C, apply::SetActiveMover>);
                return io::command::SetActiveMover{c.guid};
            }
        },
        command);
}

}  // namespace

apply::OutgoingCommands outgoing_through(io::NetClient client) {
    return apply::OutgoingCommands{[client = std::move(client)](apply::OutgoingCommand command) {
        return io::net_command_send(client, as_net_command(command)).has_value();
    }};
}

}  // namespace korvath::app::net
