// Update objects (plain and compressed), monster moves, speeds, spline toggles, time skips
// and the compressed-moves container.

#include <fmt/format.h>

#include "korvath/protocol/opcode_names.hpp"
#include "messages/arms.hpp"
#include "messages/inflate.hpp"

namespace korvath::protocol::detail {
namespace {

constexpr size_t kPathCap = 65535;
constexpr uint16_t kCompressedMoves = 0x2FB;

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
    if (opcode == 0x2AE) m.transport = r.packed_guid();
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
    case 0x2DA: return SpeedKind::Walk;
    case 0x0E2: return SpeedKind::Run;
    case 0x0E4: return SpeedKind::RunBack;
    case 0x0E6: return SpeedKind::Swim;
    case 0x2DC: return SpeedKind::SwimBack;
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
    case 0x301: return SpeedKind::Walk;
    case 0x2FE: return SpeedKind::Run;
    case 0x2FF: return SpeedKind::RunBack;
    case 0x300: return SpeedKind::Swim;
    case 0x302: return SpeedKind::SwimBack;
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
    {0x304, SplineToggleKind::Root, false},        {0x31A, SplineToggleKind::Root, true},
    {0x305, SplineToggleKind::FeatherFall, true},  {0x306, SplineToggleKind::FeatherFall, false},
    {0x307, SplineToggleKind::Hover, true},        {0x308, SplineToggleKind::Hover, false},
    {0x309, SplineToggleKind::WaterWalk, true},    {0x30A, SplineToggleKind::WaterWalk, false},
    {0x30B, SplineToggleKind::Swimming, true},     {0x30C, SplineToggleKind::Swimming, false},
    {0x30D, SplineToggleKind::WalkMode, false},    {0x30E, SplineToggleKind::WalkMode, true},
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
        if (op == kCompressedMoves) {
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

void register_movement_arms(ArmTable& t) {
    t.add(0x0A9, update_object);
    t.add(0x1F6, compressed_update_object);
    t.add(0x0DD, monster_move);
    t.add(0x2AE, monster_move);
    for (uint16_t op : {0x0E2, 0x0E4, 0x0E6, 0x2DA, 0x2DC, 0x2DE}) t.add(op, force_speed_change);
    for (uint16_t op = 0x2FE; op <= 0x303; ++op) t.add(op, spline_set_speed);
    for (const auto& row : kSplineToggles) t.add(row.opcode, spline_move_toggle);
    t.add(0x319, move_time_skipped);
    t.add(kCompressedMoves, compressed_moves);
}

}  // namespace korvath::protocol::detail
