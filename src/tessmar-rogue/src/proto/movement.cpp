#include "tessmar/rogue/proto/movement.hpp"

#include "korvath/protocol/opcodes.hpp"
#include "proto/packet_body.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::proto {

namespace kp = korvath::protocol;

namespace {

constexpr uint8_t kMovePlain = 0;
constexpr uint8_t kMoveStop = 1;
constexpr uint8_t kMoveFaceTarget = 3;
constexpr uint32_t kSplineRun = 0x100;

BodyWriter move_head(Guid guid, Position position, uint32_t spline_id, uint8_t kind) {
    auto w = packet_body();
    server_write_vec3(w.packed_guid(guid), position).u32(spline_id).u8(kind);
    return w;
}

WorldPacket guid_counter(uint16_t opcode, Guid guid, uint32_t counter) {
    auto w = packet_body();
    w.packed_guid(guid).u32(counter);
    return packet_finish(opcode, w);
}

}  // namespace

WorldPacket build_monster_move_path(Guid guid, Position start, Position destination, uint32_t spline_id,
                                    uint32_t duration_ms) {
    auto w = move_head(guid, start, spline_id, kMovePlain);
    w.u32(kSplineRun).u32(duration_ms == 0 ? 1 : duration_ms).u32(1);
    server_write_vec3(w, destination);
    return packet_finish(kp::SMSG_MONSTER_MOVE, w);
}

WorldPacket build_monster_move_face(Guid guid, Position position, uint32_t spline_id, Guid target) {
    auto w = move_head(guid, position, spline_id, kMoveFaceTarget);
    w.guid(target).u32(kSplineRun).u32(1).u32(1);
    server_write_vec3(w, position);
    return packet_finish(kp::SMSG_MONSTER_MOVE, w);
}

WorldPacket build_monster_move_stop(Guid guid, Position position, uint32_t spline_id) {
    auto w = move_head(guid, position, spline_id, kMoveStop);
    return packet_finish(kp::SMSG_MONSTER_MOVE, w);
}

WorldPacket build_force_move_root(Guid guid, uint32_t counter) {
    return guid_counter(kp::SMSG_FORCE_MOVE_ROOT, guid, counter);
}

WorldPacket build_force_move_unroot(Guid guid, uint32_t counter) {
    return guid_counter(kp::SMSG_FORCE_MOVE_UNROOT, guid, counter);
}

WorldPacket build_force_run_speed_change(Guid guid, uint32_t counter, float speed) {
    auto w = packet_body();
    w.packed_guid(guid).u32(counter).f32(speed);
    return packet_finish(kp::SMSG_FORCE_RUN_SPEED_CHANGE, w);
}

WorldPacket build_move_teleport_ack(Guid guid, uint32_t counter, Position position, float facing) {
    auto w = packet_body();
    w.packed_guid(guid).u32(counter).u32(0).u32(0);
    server_write_vec3(w, position).f32(facing).u32(0);
    return packet_finish(kp::MSG_MOVE_TELEPORT_ACK, w);
}

}  // namespace tessmar::rogue::proto
