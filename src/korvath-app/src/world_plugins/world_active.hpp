#pragma once
// Whether the world is live: the world systems' run conditions read it. The client state keeps
// it in step (client_state::world_active_sync).

namespace korvath::app::world_plugins {

struct WorldActive {
    bool value = false;
    bool operator==(const WorldActive&) const = default;
};

}  // namespace korvath::app::world_plugins
