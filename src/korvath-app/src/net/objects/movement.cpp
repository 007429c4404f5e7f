#include "net/objects/movement.hpp"

#include <chrono>
#include <cmath>

#include "korvath/core/log.hpp"
#include "net/motion/spline.hpp"
#include "net/objects/axes.hpp"

namespace korvath::app::net::objects {

namespace {

constexpr uint32_t kRooted = 0x1000;

// The movement-flag bit of each mode switch, in `SplineToggleKind` order.
constexpr uint32_t kModeBits[] = {0x1000, 0x10000000, 0x20000000, 0x40000000, 0x100, 0x200000};

bool finite_position(float x, float y, float z, float o) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(o);
}

// Places the entity at a server position and yaw at once; false when the values are not
// finite (the transform is kept).
bool place(ObjectsParams& p, platform::Entity entity, protocol::Guid guid, float x, float y, float z, float o) {
    if (!finite_position(x, y, z, o)) {
        log::logger("korvath_app::net::objects")
            .debug("net: movement of {:#x} carries a non-finite position — transform kept", guid);
        return false;
    }
    if (auto transform = p.transforms.get(entity)) {
        (*transform)->translation = server_to_world(x, y, z);
        (*transform)->rotation = yaw_rotation(o);
    }
    return true;
}

}  // namespace

void on_unit_move(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto* move = event->get_if<protocol::MoveRelayEvent>();
    if (!move) return;
    if (p.self_guid->guid == move->guid) {
        auto& queue = *p.self_moves;
        queue_push(queue.samples, SelfMoveSample{move->movement, move->action, queue.count++});
        return;
    }
    auto entity = p.index->find(move->guid);
    if (!entity || p.self_players.contains(*entity)) return;
    const auto& m = move->movement;
    place(p, *entity, move->guid, m.position.x, m.position.y, m.position.z, m.orientation);
}

void on_object_move(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto* moved = event->get_if<protocol::ObjectMovedEvent>();
    if (!moved) return;
    auto entity = p.index->find(moved->guid);
    if (!entity || p.self_players.contains(*entity)) return;
    p.commands.entity(*entity).remove<motion::Spline>();
    const auto& pos = moved->position;
    place(p, *entity, moved->guid, pos.x, pos.y, pos.z, pos.orientation);
}

void on_monster_move(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto* move = event->get_if<protocol::MonsterMove>();
    if (!move) return;
    auto entity = p.index->find(move->guid);
    if (!entity) return;
    uint32_t modes = 0;
    if (auto held = p.move_modes.get(*entity)) modes = held->get().word;
    auto cmd = p.commands.entity(*entity);

    if (move->transport && finite_position(move->start.x, move->start.y, move->start.z, 0)) {
        std::array<float, 3> offset{move->start.x, move->start.y, move->start.z};
        if (auto rider = p.riders.get(*entity)) {
            (*rider)->transport = *move->transport;
            (*rider)->offset = offset;
        } else {
            cmd.insert(TransportRider{*move->transport, offset, 0});
        }
    }
    if (modes & kRooted) return;

    bool runs = move->duration != 0 && !move->stopped && move->path.size() >= 2;
    motion::Spline spline;
    if (runs) {
        spline.points.reserve(move->path.size());
        for (const auto& pt : move->path) {
            if (!finite_position(pt.x, pt.y, pt.z, 0)) {
                runs = false;
                break;
            }
            spline.points.push_back({pt.x, pt.y, pt.z});
        }
    }
    if (!runs) {
        cmd.remove<motion::Spline>();
        cmd.insert(SplineStopped{move->spline_id});
        return;
    }
    spline.transport = move->transport;
    spline.start = std::chrono::steady_clock::now();
    spline.duration = std::chrono::milliseconds(move->duration);
    spline.spline_id = move->spline_id;
    spline.linear = !move->flying;
    spline.flag_0x100 = move->run_mode;
    cmd.insert(std::move(spline));
    cmd.remove<SplineStopped>();
}

void on_spline_move_mode(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto* toggle = event->get_if<protocol::SplineMoveToggle>();
    if (!toggle) return;
    auto entity = p.index->find(toggle->guid);
    if (!entity) return;
    auto index = static_cast<size_t>(toggle->kind);
    uint32_t bit = index < std::size(kModeBits) ? kModeBits[index] : kModeBits[0];
    if (auto modes = p.move_modes.get(*entity)) {
        uint32_t& word = (*modes)->word;
        word = toggle->on ? (word | bit) : (word & ~bit);
    } else {
        p.commands.entity(*entity).insert(UnitMoveModes{toggle->on ? bit : 0u});
    }
}

}  // namespace korvath::app::net::objects
