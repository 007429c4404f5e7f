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
    case 0x0CD: return SpeedKind::Run;
    case 0x0CF: return SpeedKind::RunBack;
    case 0x0D1: return SpeedKind::Walk;
    case 0x0D3: return SpeedKind::Swim;
    case 0x0D5: return SpeedKind::SwimBack;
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
    {0x0DE, MoveToggleKind::WaterWalk, true},   {0x0DF, MoveToggleKind::WaterWalk, false},
    {0x0E8, MoveToggleKind::Root, true},        {0x0EA, MoveToggleKind::Root, false},
    {0x0F2, MoveToggleKind::FeatherFall, true}, {0x0F3, MoveToggleKind::FeatherFall, false},
    {0x0F4, MoveToggleKind::Hover, true},       {0x0F5, MoveToggleKind::Hover, false},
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

void register_object_arms(ArmTable& t) {
    t.add(0x0AA, destroy_object);
    t.add(0x0B3, custom_anim);
    t.add(0x0C7, teleport_ack);
    for (uint16_t op : {0x0CD, 0x0CF, 0x0D1, 0x0D3, 0x0D5, 0x0D8}) t.add(op, move_set_speed);
    for (const auto& row : kToggles) t.add(row.opcode, move_toggle);
    t.add(0x0EF, knock_back);
}

}  // namespace korvath::protocol::detail
