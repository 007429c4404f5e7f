// Update objects (plain and compressed), monster moves, speeds, spline toggles, time skips
// and the compressed-moves container.

#include <fmt/format.h>

#include "korvath/protocol/opcode_names.hpp"
#include "messages/arms.hpp"
#include "messages/inflate.hpp"

namespace korvath::protocol::detail {
namespace {

constexpr size_t kPathCap = 65535;

ServerMessage update_object(Reader& r, uint16_t) { return UpdateObject{update_object_read_blocks(r)}; }

ServerMessage compressed_update_object(Reader& r, uint16_t) {
    r.u32();  // size word: not used
    if (!r.ok()) return Unhandled{};
    auto inflated = inflate_stream(r.rest(), 0);
    if (!inflated) {
        r.fail(inflated.error().kind, inflated.error().message);
        return Unhandled{};
    }
    r.skip(inflated->consumed);
    Reader inner(inflated->bytes);
    auto blocks = update_object_read_blocks(inner);
    if (!inner.ok()) {
        r.fail(inner.error()->kind, inner.error()->message);
        return Unhandled{};
    }
    r.extra_unread = inner.remaining();
    return UpdateObject{std::move(blocks)};
}

Vector3 unpack_offset(const Vector3& dest, uint32_t word) {
    auto field = [](uint32_t v, int bits) {
        int32_t x = static_cast<int32_t>(v & ((1u << bits) - 1));
        if (x & (1 << (bits - 1))) x -= 1 << bits;
        return static_cast<float>(x);
    };
    return {dest.x - 0.25f * field(word, 11), dest.y - 0.25f * field(word >> 11, 11),
            dest.z - 0.25f * field(word >> 22, 10)};
}

ServerMessage monster_move(Reader& r, uint16_t opcode) {
    MonsterMove m;
    m.guid = r.packed_guid();
    if (opcode == SMSG_MONSTER_MOVE_TRANSPORT) m.transport = r.packed_guid();
    m.start = r.vector3();
    m.spline_id = r.u32();
    uint8_t type = r.u8();
    switch (type) {
    case 1:
        m.stopped = true;
        m.run_mode = true;
        return m;
    case 2: m.facing = FacingSpot{r.vector3()}; break;
    case 3: m.facing = FacingTarget{r.u64()}; break;
    case 4: m.facing = FacingAngle{r.f32()}; break;
    default: break;
    }
    uint32_t flags = r.u32();
    m.run_mode = flags & 0x100;
    m.flying = flags & 0x200;
    m.duration = r.u32();
    uint32_t n = r.u32();
    if (!r.ok()) return m;
    std::vector<Vector3> path;
    if (m.flying) {
        path = read_list<Vector3>(r, n, kPathCap, [](Reader& rr) { return rr.vector3(); });
    } else if (n > 0) {
        Vector3 dest = r.vector3();
        path = read_list<Vector3>(r, n - 1, kPathCap, [&](Reader& rr) { return unpack_offset(dest, rr.u32()); });
        if (r.ok()) path.push_back(dest);
    }
    if (!r.ok()) return m;
    if (!path.empty()) {
        m.path.reserve(path.size() + 1);
        m.path.push_back(m.start);
        m.path.insert(m.path.end(), path.begin(), path.end());
    }
    return m;
}

SpeedKind force_speed_kind(uint16_t op) {
    switch (op) {
    case SMSG_FORCE_WALK_SPEED_CHANGE: return SpeedKind::Walk;
    case SMSG_FORCE_RUN_SPEED_CHANGE: return SpeedKind::Run;
    case SMSG_FORCE_RUN_BACK_SPEED_CHANGE: return SpeedKind::RunBack;
    case SMSG_FORCE_SWIM_SPEED_CHANGE: return SpeedKind::Swim;
    case SMSG_FORCE_SWIM_BACK_SPEED_CHANGE: return SpeedKind::SwimBack;
    default: return SpeedKind::TurnRate;
    }
}

ServerMessage force_speed_change(Reader& r, uint16_t op) {
    ForceSpeedChange m;
    m.guid = r.packed_guid();
    m.move_counter = r.u32();
    m.speed = r.f32();
    m.kind = force_speed_kind(op);
    return m;
}

SpeedKind spline_speed_kind(uint16_t op) {
    switch (op) {
    case SMSG_SPLINE_SET_WALK_SPEED: return SpeedKind::Walk;
    case SMSG_SPLINE_SET_RUN_SPEED: return SpeedKind::Run;
    case SMSG_SPLINE_SET_RUN_BACK_SPEED: return SpeedKind::RunBack;
    case SMSG_SPLINE_SET_SWIM_SPEED: return SpeedKind::Swim;
    case SMSG_SPLINE_SET_SWIM_BACK_SPEED: return SpeedKind::SwimBack;
    default: return SpeedKind::TurnRate;
    }
}

ServerMessage spline_set_speed(Reader& r, uint16_t op) {
    SplineSetSpeed m;
    m.guid = r.packed_guid();
    m.speed = r.f32();
    m.kind = spline_speed_kind(op);
    return m;
}

struct ToggleRow {
    uint16_t opcode;
    SplineToggleKind kind;
    bool on;
};
constexpr ToggleRow kSplineToggles[] = {
    {SMSG_SPLINE_MOVE_UNROOT, SplineToggleKind::Root, false},
    {SMSG_SPLINE_MOVE_ROOT, SplineToggleKind::Root, true},
    {SMSG_SPLINE_MOVE_FEATHER_FALL, SplineToggleKind::FeatherFall, true},
    {SMSG_SPLINE_MOVE_NORMAL_FALL, SplineToggleKind::FeatherFall, false},
    {SMSG_SPLINE_MOVE_SET_HOVER, SplineToggleKind::Hover, true},
    {SMSG_SPLINE_MOVE_UNSET_HOVER, SplineToggleKind::Hover, false},
    {SMSG_SPLINE_MOVE_WATER_WALK, SplineToggleKind::WaterWalk, true},
    {SMSG_SPLINE_MOVE_LAND_WALK, SplineToggleKind::WaterWalk, false},
    {SMSG_SPLINE_MOVE_START_SWIM, SplineToggleKind::Swimming, true},
    {SMSG_SPLINE_MOVE_STOP_SWIM, SplineToggleKind::Swimming, false},
    {SMSG_SPLINE_MOVE_SET_RUN_MODE, SplineToggleKind::WalkMode, false},
    {SMSG_SPLINE_MOVE_SET_WALK_MODE, SplineToggleKind::WalkMode, true},
};

ServerMessage spline_move_toggle(Reader& r, uint16_t op) {
    SplineMoveToggle m;
    m.guid = r.packed_guid();
    for (const auto& row : kSplineToggles)
        if (row.opcode == op) m.kind = row.kind, m.on = row.on;
    return m;
}

ServerMessage move_time_skipped(Reader& r, uint16_t) {
    MoveTimeSkipped m;
    m.guid = r.packed_guid();
    m.time_skipped = r.u32();
    return m;
}

ServerMessage compressed_moves(Reader& r, uint16_t) {
    uint32_t size = r.u32();
    if (!r.ok()) return Unhandled{};
    auto inflated = inflate_stream(r.rest(), std::min<size_t>(size, 65536));
    if (!inflated) {
        r.fail(inflated.error().kind, inflated.error().message);
        return Unhandled{};
    }
    r.skip(inflated->consumed);
    CompressedMoves out;
    std::span<const uint8_t> rest(inflated->bytes);
    using Kind = DecodeError::Kind;
    while (!rest.empty()) {
        if (rest.size() < 3) {
            r.fail_short();
            return Unhandled{};
        }
        uint8_t s = rest[0];
        auto op = static_cast<uint16_t>(rest[1] | rest[2] << 8);
        size_t left = rest.size() - 3;
        if (s < 2) {
            r.fail(Kind::InvalidData, fmt::format("compressed-moves record size {} < 2", s));
            return Unhandled{};
        }
        if (size_t{s} - 2 > left) {
            r.fail(Kind::UnexpectedEof,
                   fmt::format("compressed-moves record {:#06x} wants {}B, {}B left", op, s - 2, left));
            return Unhandled{};
        }
        if (op == SMSG_COMPRESSED_MOVES) {
            r.fail(Kind::InvalidData, "compressed-moves nested inside compressed-moves");
            return Unhandled{};
        }
        auto nested = server_message_decode(op, rest.subspan(3, size_t{s} - 2));
        if (!nested) {
            r.fail(nested.error().kind, fmt::format("compressed-moves record {:#06x} ({}): {}", op,
                                                    opcode_name_or_unknown(op), nested.error().message));
            return Unhandled{};
        }
        out.messages.push_back(std::move(*nested));
        rest = rest.subspan(size_t{s} + 1);
    }
    return out;
}

}  // namespace

void register_object_arms(ArmTable& t) {
    t.add(SMSG_UPDATE_OBJECT, update_object);
    t.add(SMSG_COMPRESSED_UPDATE_OBJECT, compressed_update_object);
    t.add(SMSG_MONSTER_MOVE, monster_move);
    t.add(SMSG_MONSTER_MOVE_TRANSPORT, monster_move);
    for (uint16_t op : {SMSG_FORCE_RUN_SPEED_CHANGE, SMSG_FORCE_RUN_BACK_SPEED_CHANGE, SMSG_FORCE_SWIM_SPEED_CHANGE,
                        SMSG_FORCE_WALK_SPEED_CHANGE, SMSG_FORCE_SWIM_BACK_SPEED_CHANGE, SMSG_FORCE_TURN_RATE_CHANGE})
        t.add(op, force_speed_change);
    for (uint16_t op = SMSG_SPLINE_SET_RUN_SPEED; op <= SMSG_SPLINE_SET_TURN_RATE; ++op) t.add(op, spline_set_speed);
    for (const auto& row : kSplineToggles) t.add(row.opcode, spline_move_toggle);
    t.add(MSG_MOVE_TIME_SKIPPED, move_time_skipped);
    t.add(SMSG_COMPRESSED_MOVES, compressed_moves);
}

}  // namespace korvath::protocol::detail
