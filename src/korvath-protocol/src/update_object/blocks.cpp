// The update-object body reader.

#include <fmt/format.h>

#include "korvath/protocol/messages/reader.hpp"
#include "korvath/protocol/messages/update_object.hpp"

namespace korvath::protocol {
namespace {

constexpr size_t kListCap = 65535;
constexpr size_t kMaskCap = 41;

constexpr uint32_t kSplineBit = 0x00400000;
constexpr uint32_t kSplineFinalPoint = 0x00010000;
constexpr uint32_t kSplineFinalTarget = 0x00020000;
constexpr uint32_t kSplineFinalAngle = 0x00040000;

std::optional<MovementSpline> read_spline(Reader& r) {
    uint32_t flags = r.u32();
    if (flags & kSplineFinalPoint) r.skip(12);
    if (flags & kSplineFinalTarget) r.skip(8);
    if (flags & kSplineFinalAngle) r.skip(4);
    uint32_t time_passed = r.u32();
    uint32_t duration = r.u32();
    uint32_t id = r.u32();
    uint32_t n = r.u32();
    auto points = read_list<Vector3>(r, n, kListCap, [](Reader& rr) { return rr.vector3(); });
    r.skip(12);
    if (!r.ok() || points.size() < 4) return std::nullopt;
    return movement_spline_from_points(std::move(points), id, time_passed, duration, flags);
}

}  // namespace

MovementSpline movement_spline_from_points(std::vector<Vector3> points, uint32_t id, uint32_t time_passed,
                                           uint32_t duration, uint32_t spline_flags) {
    MovementSpline s;
    if (points.size() >= 2) s.points.assign(points.begin() + 1, points.end() - 1);
    s.id = id;
    s.time_passed = time_passed;
    s.duration = duration;
    s.flying = spline_flags & 0x00000200;
    s.cyclic = spline_flags & 0x00100000;
    s.run_mode = spline_flags & 0x00000100;
    return s;
}

UpdateFields update_read_values(Reader& r) {
    UpdateFields f;
    uint8_t m = r.u8();
    f.mask = read_list<uint32_t>(r, m, kMaskCap, [](Reader& rr) { return rr.u32(); });
    if (!r.ok()) return {};
    f.values.assign(size_t{m} * 32, 0);
    for (size_t k = 0; k < m; ++k) {
        uint32_t bits = f.mask[k];
        while (bits && r.ok()) {
            int j = __builtin_ctz(bits);
            bits &= bits - 1;
            f.values[k * 32 + static_cast<size_t>(j)] = r.u32();
        }
    }
    if (!r.ok()) return {};
    return f;
}

MovementBlock movement_block_read(Reader& r) {
    MovementBlock b;
    uint8_t update_flags = r.u8();
    if (update_flags & 0x20) {
        uint32_t flags = r.u32();
        b.movement_flags = flags;
        r.skip(4);  // timestamp
        PositionOrientation p;
        p.x = r.f32();
        p.y = r.f32();
        p.z = r.f32();
        p.orientation = r.f32();
        b.position = p;
        if (flags & MOVEFLAG_ON_TRANSPORT) {
            TransportPosition t;
            t.transport = r.u64();
            t.x = r.f32();
            t.y = r.f32();
            t.z = r.f32();
            t.orientation = r.f32();
            b.transport = t;
        }
        if (flags & MOVEFLAG_PITCH) b.pitch = r.f32();
        r.skip(4);  // fall time
        if (flags & MOVEFLAG_JUMPING) r.skip(16);
        if (flags & MOVEFLAG_SPLINE_ELEVATION) r.skip(4);
        std::array<float, 6> speeds{};
        for (auto& s : speeds) s = r.f32();
        b.speeds = speeds;
        if (flags & kSplineBit) b.spline = read_spline(r);
    } else if (update_flags & 0x40) {
        PositionOrientation p;
        p.x = r.f32();
        p.y = r.f32();
        p.z = r.f32();
        p.orientation = r.f32();
        b.position = p;
    }
    if (update_flags & 0x08) r.skip(4);
    if (update_flags & 0x10) r.skip(4);
    if (update_flags & 0x04) (void)r.packed_guid();
    if (update_flags & 0x02) b.transport_time = r.u32();
    return b;
}

std::vector<Guid> update_read_guid_list(Reader& r) {
    uint32_t n = r.u32();
    return read_list<Guid>(r, n, kListCap, [](Reader& rr) { return rr.packed_guid(); });
}

std::vector<UpdateBlock> update_object_read_blocks(Reader& r) {
    uint32_t count = r.u32();
    r.skip(1);  // has-transport
    std::vector<UpdateBlock> blocks;
    if (!r.ok() || count == 0) return blocks;
    blocks.reserve(std::min<size_t>(count, kListCap));
    for (uint32_t i = 0; i < count && r.ok(); ++i) {
        uint8_t type = r.u8();
        if (!r.ok()) break;
        switch (type) {
        case 0: {
            UpdateValues v;
            v.guid = r.packed_guid();
            v.fields = update_read_values(r);
            blocks.emplace_back(std::move(v));
            break;
        }
        case 1: {
            UpdateMovement m;
            m.guid = r.packed_guid();
            m.movement = movement_block_read(r);
            blocks.emplace_back(std::move(m));
            break;
        }
        case 2:
        case 3: {
            UpdateCreate c;
            c.guid = r.packed_guid();
            c.object_type = r.u8();
            if (c.object_type >= 8) c.object_type = 0;
            c.movement = movement_block_read(r);
            c.fields = update_read_values(r);
            c.fields.field_count = OBJECT_TYPE_FIELD_COUNTS[c.object_type];
            blocks.emplace_back(std::move(c));
            break;
        }
        case 4: blocks.emplace_back(UpdateOutOfRange{update_read_guid_list(r)}); break;
        case 5: blocks.emplace_back(UpdateNear{update_read_guid_list(r)}); break;
        default:
            r.fail(DecodeError::Kind::InvalidData, fmt::format("unknown object update_type {}", type));
        }
    }
    if (!r.ok()) blocks.clear();
    return blocks;
}

}  // namespace korvath::protocol
