// Object destruction, animations, teleport acknowledgements, speed broadcasts, movement
// toggles and knock-backs.

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

ServerMessage destroy_object(Reader& r, uint16_t) { return DestroyObject{r.u64()}; }

ServerMessage custom_anim(Reader& r, uint16_t) {
    GameobjectCustomAnim m;
    m.guid = r.u64();
    m.animation = r.u32();
    return m;
}

ServerMessage teleport_ack(Reader& r, uint16_t) {
    MoveTeleportAck m;
    m.guid = r.packed_guid();
    m.counter = r.u32();
    auto mi = r.movement_info();
    m.position = mi.position;
    m.orientation = mi.orientation;
    return m;
}

SpeedKind move_speed_kind(uint16_t op) {
    switch (op) {
    case MSG_MOVE_SET_RUN_SPEED: return SpeedKind::Run;
    case MSG_MOVE_SET_RUN_BACK_SPEED: return SpeedKind::RunBack;
    case MSG_MOVE_SET_WALK_SPEED: return SpeedKind::Walk;
    case MSG_MOVE_SET_SWIM_SPEED: return SpeedKind::Swim;
    case MSG_MOVE_SET_SWIM_BACK_SPEED: return SpeedKind::SwimBack;
    default: return SpeedKind::TurnRate;
    }
}

ServerMessage move_set_speed(Reader& r, uint16_t op) {
    MoveSetSpeed m;
    m.guid = r.packed_guid();
    m.movement = r.movement_info();
    m.speed = r.f32();
    m.kind = move_speed_kind(op);
    return m;
}

struct ToggleRow {
    uint16_t opcode;
    MoveToggleKind kind;
    bool on;
};
constexpr ToggleRow kToggles[] = {
    {SMSG_MOVE_WATER_WALK, MoveToggleKind::WaterWalk, true},
    {SMSG_MOVE_LAND_WALK, MoveToggleKind::WaterWalk, false},
    {SMSG_FORCE_MOVE_ROOT, MoveToggleKind::Root, true},
    {SMSG_FORCE_MOVE_UNROOT, MoveToggleKind::Root, false},
    {SMSG_MOVE_FEATHER_FALL, MoveToggleKind::FeatherFall, true},
    {SMSG_MOVE_NORMAL_FALL, MoveToggleKind::FeatherFall, false},
    {SMSG_MOVE_SET_HOVER, MoveToggleKind::Hover, true},
    {SMSG_MOVE_UNSET_HOVER, MoveToggleKind::Hover, false},
};

ServerMessage move_toggle(Reader& r, uint16_t op) {
    MoveToggle m;
    m.guid = r.packed_guid();
    m.counter = r.u32();
    for (const auto& row : kToggles)
        if (row.opcode == op) m.kind = row.kind, m.on = row.on;
    return m;
}

ServerMessage knock_back(Reader& r, uint16_t) {
    MoveKnockBack m;
    m.guid = r.packed_guid();
    m.counter = r.u32();
    m.cos = r.f32();
    m.sin = r.f32();
    m.horizontal_speed = r.f32();
    m.vertical_speed = r.f32();
    return m;
}

}  // namespace

void register_movement_arms(ArmTable& t) {
    t.add(SMSG_DESTROY_OBJECT, destroy_object);
    t.add(SMSG_GAMEOBJECT_CUSTOM_ANIM, custom_anim);
    t.add(MSG_MOVE_TELEPORT_ACK, teleport_ack);
    for (uint16_t op : {MSG_MOVE_SET_RUN_SPEED, MSG_MOVE_SET_RUN_BACK_SPEED, MSG_MOVE_SET_WALK_SPEED,
                        MSG_MOVE_SET_SWIM_SPEED, MSG_MOVE_SET_SWIM_BACK_SPEED, MSG_MOVE_SET_TURN_RATE})
        t.add(op, move_set_speed);
    for (const auto& row : kToggles) t.add(row.opcode, move_toggle);
    t.add(SMSG_MOVE_KNOCK_BACK, knock_back);
}

}  // namespace korvath::protocol::detail
