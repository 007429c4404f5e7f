// Client message writers: movement messages and their acknowledgements.

#include "korvath/protocol/writers/movement.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the movement rows of the table.
#define KORVATH_WRITERS_MOVEMENT
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_MOVEMENT

namespace {

MovementInfo movement(uint32_t flags, Vector3 position, float orientation, float pitch, uint32_t fall_time,
                      std::optional<JumpInfo> jump, std::optional<TransportPose> transport) {
    MovementInfo m;
    m.flags = flags;
    m.position = position;
    m.orientation = orientation;
    m.pitch = pitch;
    m.fall_time = fall_time;
    m.jump = jump;
    m.transport = transport;
    return m;
}

}  // namespace

void write_movement_info(std::vector<uint8_t>& body, const MovementInfo& m) {
    BodyWriter b;
    std::swap(b.bytes(), body);
    // No spline elevation is ever written, so its flag must not announce one.
    b.u32(m.flags & ~MOVEFLAG_SPLINE_ELEVATION).u32(m.time);
    b.f32(m.position.x).f32(m.position.y).f32(m.position.z).f32(m.orientation);
    if (m.flags & MOVEFLAG_ON_TRANSPORT) {
        TransportPose t = m.transport.value_or(TransportPose{});
        b.guid(t.guid).f32(t.pos.x).f32(t.pos.y).f32(t.pos.z).f32(t.orientation);
    }
    if (m.flags & MOVEFLAG_PITCH) b.f32(m.pitch);
    b.u32(m.fall_time);
    if (m.flags & MOVEFLAG_JUMPING) {
        JumpInfo j = m.jump.value_or(JumpInfo{});
        b.f32(j.zspeed).f32(j.cos_angle).f32(j.sin_angle).f32(j.xy_speed);
    }
    std::swap(b.bytes(), body);
}

namespace {

Result<void> send_with_movement(WorldWriter& w, uint16_t opcode, BodyWriter& head, MovementInfo m,
                                const std::function<void(BodyWriter&)>& tail = {}) {
    m.time = w.movement_clock.now_ms();
    write_movement_info(head.bytes(), m);
    if (tail) tail(head);
    return head.send(w, opcode);
}

}  // namespace

Result<void> send_move(WorldWriter& w, uint16_t opcode, uint32_t flags, Vector3 position, float orientation,
                       float pitch, uint32_t fall_time, std::optional<JumpInfo> jump,
                       std::optional<TransportPose> transport) {
    BodyWriter b(72);
    return send_with_movement(w, opcode, b, movement(flags, position, orientation, pitch, fall_time, jump, transport));
}

Result<void> send_move_spline_done(WorldWriter& w, uint32_t flags, Vector3 position, float orientation,
                                   uint32_t spline_id) {
    BodyWriter b(80);
    return send_with_movement(w, CMSG_MOVE_SPLINE_DONE, b, movement(flags, position, orientation, 0, 0, {}, {}),
                              [&](BodyWriter& t) { t.u32(spline_id).f32(1.0f); });
}

Result<void> send_force_speed_ack(WorldWriter& w, SpeedKind kind, Guid guid, uint32_t counter, float speed,
                                  uint32_t flags, Vector3 position, float orientation, float pitch,
                                  uint32_t fall_time, std::optional<JumpInfo> jump,
                                  std::optional<TransportPose> transport) {
    static constexpr uint16_t opcodes[] = {CMSG_FORCE_WALK_SPEED_CHANGE_ACK,      CMSG_FORCE_RUN_SPEED_CHANGE_ACK,
                                           CMSG_FORCE_RUN_BACK_SPEED_CHANGE_ACK,  CMSG_FORCE_SWIM_SPEED_CHANGE_ACK,
                                           CMSG_FORCE_SWIM_BACK_SPEED_CHANGE_ACK, CMSG_FORCE_TURN_RATE_CHANGE_ACK};
    auto k = static_cast<size_t>(kind);
    BodyWriter b(88);
    b.guid(guid).u32(counter);
    return send_with_movement(w, opcodes[k < 6 ? k : 5], b,
                              movement(flags, position, orientation, pitch, fall_time, jump, transport),
                              [&](BodyWriter& t) { t.f32(speed); });
}

Result<void> send_not_active_mover(WorldWriter& w, Guid guid, uint32_t flags, Vector3 position, float orientation,
                                   uint32_t fall_time) {
    BodyWriter b(80);
    b.guid(guid);
    return send_with_movement(w, CMSG_MOVE_NOT_ACTIVE_MOVER, b,
                              movement(flags, position, orientation, 0, fall_time, {}, {}));
}

Result<void> send_teleport_ack(WorldWriter& w, Guid guid, uint32_t counter) {
    return BodyWriter(16).guid(guid).u32(counter).u32(w.movement_clock.now_ms()).send(w, MSG_MOVE_TELEPORT_ACK);
}

Result<void> send_move_mode_ack(WorldWriter& w, Guid guid, uint32_t counter, MoveMode mode, bool apply,
                                uint32_t flags, Vector3 position, float orientation) {
    uint16_t opcode = 0;
    switch (mode) {
    case MoveMode::Root: opcode = apply ? CMSG_FORCE_MOVE_ROOT_ACK : CMSG_FORCE_MOVE_UNROOT_ACK; break;
    case MoveMode::WaterWalk: opcode = CMSG_MOVE_WATER_WALK_ACK; break;
    case MoveMode::FeatherFall: opcode = CMSG_MOVE_FEATHER_FALL_ACK; break;
    case MoveMode::Hover: opcode = CMSG_MOVE_HOVER_ACK; break;
    }
    BodyWriter b(88);
    b.guid(guid).u32(counter);
    return send_with_movement(w, opcode, b, movement(flags, position, orientation, 0, 0, {}, {}),
                              [&](BodyWriter& t) {
                                  if (mode != MoveMode::Root) t.u32(apply ? 1 : 0);
                              });
}

Result<void> send_knock_back_ack(WorldWriter& w, Guid guid, uint32_t counter, JumpInfo launch, uint32_t flags,
                                 Vector3 position, float orientation, std::optional<TransportPose> transport) {
    BodyWriter b(88);
    b.guid(guid).u32(counter);
    return send_with_movement(w, CMSG_MOVE_KNOCK_BACK_ACK, b,
                              movement(flags, position, orientation, 0, 0, launch, transport));
}

}  // namespace korvath::protocol
