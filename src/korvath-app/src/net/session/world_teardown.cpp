#include "net/session/world_teardown.hpp"

#include <vector>

#include "net/objects/resources.hpp"

namespace korvath::app::net::session {

void tear_down_objects(platform::World& world, std::optional<protocol::Guid> spared) {
    auto& index = world.resource_mut<objects::GuidEntityMap>().entities;
    std::vector<platform::Entity> gone;
    for (auto it = index.begin(); it != index.end();) {
        if (spared == it->first) {
            ++it;
            continue;
        }
        gone.push_back(it->second);
        it = index.erase(it);
    }
    for (auto entity : gone) world.despawn(entity);
}

}  // namespace korvath::app::net::session
