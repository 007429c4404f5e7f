#include "korvath/platform/message.hpp"

namespace korvath::platform {

void update_messages(World& world) {
    world.update_removed_components();
    auto* registry = world.get_resource<MessageRegistry>();
    if (!registry) return;
    for (std::size_t i = 0; i < registry->updates.size(); ++i) registry->updates[i](world);
}

}  // namespace korvath::platform
