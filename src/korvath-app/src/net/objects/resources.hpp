#pragma once
// The resources of the object store: the GUID index, the own character and the queues through
// which the object handlers hand results to other modules.

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "korvath/platform/entity.hpp"
#include "korvath/protocol/messages/types.hpp"

namespace korvath::app::net::objects {

// The handed-over queues below keep their newest entries only: readers follow the running
// sequence numbers, and a server that floods one cannot grow it without bound.
inline constexpr size_t kQueueLimit = 4096;
template <typename Queue, typename Record>
void queue_push(Queue& queue, Record record) {
    queue.push_back(std::move(record));
    if (queue.size() > kQueueLimit) queue.pop_front();
}

// At most one entity per GUID; every mapped entity carries that `Guid`.
struct GuidEntityMap {
    std::unordered_map<protocol::Guid, platform::Entity> entities;

    std::optional<platform::Entity> find(protocol::Guid guid) const {
        auto it = entities.find(guid);
        if (it == entities.end()) return std::nullopt;
        return it->second;
    }
};

// The character the session logged in with (the own mover).
struct SelfGuid {
    std::optional<protocol::Guid> guid;
};

// The own corpse while it is not yet bones.
struct OwnCorpse {
    std::optional<protocol::Guid> guid;
};

struct OwnItemRecord {
    uint8_t kind = 0;
    uint32_t entry = 0;
    protocol::Guid item = 0;
    uint64_t sequence = 0;
};
struct OwnItemFeed {
    std::deque<OwnItemRecord> records;
    uint64_t next_sequence = 0;
};

// Forced speed changes of the own mover, for the movement code to acknowledge.
struct ForceSpeedAck {
    uint64_t sequence = 0;
    protocol::Guid guid = 0;
    uint32_t counter = 0;
    float speed = 0;
    protocol::SpeedKind kind = protocol::SpeedKind::Walk;
};
struct ForceSpeedAcks {
    std::deque<ForceSpeedAck> acks;
    uint64_t count = 0;
};

// Movement samples of the own mover, which the local movement code drives.
struct SelfMoveSample {
    protocol::MovementInfo movement;
    uint8_t action = 2;  // 0 unroot, 1 root, 2 other, 3 heartbeat, 4 teleport
    uint64_t sequence = 0;
};
struct SelfMoveQueue {
    std::deque<SelfMoveSample> samples;
    uint64_t count = 0;
};

// Custom animations of game objects for the animation module to play.
struct GoCustomAnim {
    protocol::Guid guid = 0;
    uint32_t animation = 0;
    uint64_t sequence = 0;
};
struct GoCustomAnims {
    std::deque<GoCustomAnim> anims;
    uint64_t count = 0;
};

// The set-active-mover announcements made, each with its sequence number.
struct ActiveMoverAnnouncements {
    std::deque<std::pair<uint64_t, protocol::Guid>> sent;
    uint64_t next_sequence = 0;
};

}  // namespace korvath::app::net::objects
