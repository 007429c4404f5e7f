#pragma once
// The commands the object, name, record and session handlers send to the server, and the one place
// they leave through: `OutgoingCommands`, a resource whose sender the network client installs.
// A sender answers false when the command channel is closed (the command is dropped).

#include <cstdint>
#include <functional>
#include <variant>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::app::net::apply {

struct NameQuery {
    protocol::Guid guid = 0;
};
struct CreatureQuery {
    uint32_t entry = 0;
    protocol::Guid guid = 0;
};
struct PetNameQuery {
    uint32_t pet_number = 0;
    protocol::Guid guid = 0;
};
struct GameObjectQuery {
    uint32_t entry = 0;
    protocol::Guid guid = 0;
};
struct ItemQuery {
    uint32_t entry = 0;
    protocol::Guid guid = 0;
};
struct PageTextQuery {
    uint32_t page_id = 0;
    protocol::Guid guid = 0;  // the object whose text is read
};
struct QuestQuery {
    uint32_t quest = 0;
};
struct SetActiveMover {
    protocol::Guid guid = 0;
};
using OutgoingCommand = std::variant<NameQuery, CreatureQuery, PetNameQuery, GameObjectQuery, ItemQuery,
                                     PageTextQuery, QuestQuery, SetActiveMover>;

struct OutgoingCommands {
    std::function<bool(OutgoingCommand)> send;  // unset: nothing is connected, every send fails
};

// Sends through the resource when there is one with a sender; false when nothing took it.
inline bool outgoing_send(const OutgoingCommands* out, OutgoingCommand command) {
    return out && out->send && out->send(std::move(command));
}

}  // namespace korvath::app::net::apply
