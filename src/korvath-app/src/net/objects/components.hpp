#pragma once
// The components of a replicated object's entity. Other modules read them; only the object
// and session handlers write `Guid` and the store.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "korvath/protocol/messages/types.hpp"
#include "korvath/protocol/messages/update_fields.hpp"

namespace korvath::app::net::objects {

using Instant = std::chrono::steady_clock::time_point;

// The create event's object kind byte.
enum class ObjectKind : uint8_t { Player = 0, Unit = 1, GameObject = 2, DynamicObject = 3, Corpse = 4, Other = 5 };

struct Guid {
    protocol::Guid value = 0;
};

struct NetEntity {
    uint32_t display_present = 0;  // 1 when the display id is above 0
    uint32_t display_id = 0;
    float scale = 1.0f;
    ObjectKind kind = ObjectKind::Other;
};

// The object's update fields; changed only through the values merge or set whole when seeded.
struct ObjectStore {
    protocol::UpdateFields fields;
};

// Renderer axes: a server position (x, y, z) is the translation (-y, z, -x).
struct Transform {
    std::array<float, 4> rotation{0, 0, 0, 1};  // quaternion x, y, z, w
    std::array<float, 3> translation{0, 0, 0};
    std::array<float, 3> scale{1, 1, 1};
};

enum class Visibility : uint8_t { Inherited, Hidden, Visible };

// Walk, Run, RunBack, Swim, SwimBack, TurnRate (the protocol's `SpeedKind` order).
struct UnitSpeeds {
    std::array<float, 6> speeds{};
};

// The unit's movement-mode word (root 0x1000, water walk 0x10000000, safe fall 0x20000000,
// hover 0x40000000, walk mode 0x100, swimming 0x200000).
struct UnitMoveModes {
    uint32_t word = 0;
};

// A server path ended or refused: the unit stands, holding the path's id.
struct SplineStopped {
    uint32_t spline_id = 0;
};

// The entity of the character this session logged in with.
struct SelfPlayer {};

struct TransportRider {
    protocol::Guid transport = 0;
    std::array<float, 3> offset{};
    float orientation = 0;
};

// A transport game object's path clock: when its create was handled and its path time then.
struct TransportAnchor {
    Instant at{};
    uint32_t path_time = 0;
};

struct ElevatorSeed {
    std::optional<std::array<float, 4>> rotation;  // as sent, server axes
    uint32_t entry = 0;
    std::array<float, 3> position{};
    float orientation = 0;
};

// An item or container entity (never placed in the world).
struct ItemObject {
    bool is_container = false;
};

// An item's duration deadline and the deadlines of its enchantment slots 0 to 6 (none: no timer).
struct Countdowns {
    std::optional<Instant> duration;
    std::array<std::optional<Instant>, 7> enchants{};
};

// Leaving objects: the fade module fades the model out (start -1: not started) and despawns it.
struct DespawnFade {
    float start = -1.0f;
};
// The server announced a despawn animation; a destroy waits for its end.
struct DespawnAnimAnnounced {};
struct PendingDestroy {};

}  // namespace korvath::app::net::objects
