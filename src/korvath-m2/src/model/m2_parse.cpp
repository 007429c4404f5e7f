#include <cmath>

#include "bytes.hpp"
#include "korvath/m2/header_arrays.hpp"
#include "korvath/m2/model.hpp"
#include "model/m2_errors.hpp"

namespace korvath::m2 {

namespace {

using detail::Bytes;
using detail::truncated;

constexpr uint32_t kMd20 = 0x3032444D;
constexpr uint64_t kHeaderSize = 284;

struct Array {
    uint64_t count = 0;
    uint64_t offset = 0;
};

Array array_at(const Bytes& b, uint64_t at) { return {b.u32(at), b.u32(at + 4)}; }
Array array_at(const Bytes& b, M2Array which) { return array_at(b, static_cast<uint64_t>(which)); }

constexpr uint64_t kBoneRecord = m2_record_size(M2Array::Bones);
constexpr uint64_t kEventRecord = m2_record_size(M2Array::Events);

// Rule E: every record must lie inside the file.
bool all_inside(const Bytes& b, Array a, uint64_t record) {
    return b.fits(a.offset, a.count * record);
}

template <typename T, typename Read>
Result<std::vector<T>> read_whole(const Bytes& b, Array a, uint64_t record, Read read) {
    if (!all_inside(b, a, record)) return truncated();
    std::vector<T> out;
    out.reserve(a.count);
    for (uint64_t i = 0; i < a.count; ++i) out.push_back(read(a.offset + record * i));
    return out;
}

Result<std::vector<uint16_t>> read_u16s(const Bytes& b, Array a) {
    return read_whole<uint16_t>(b, a, 2, [&](uint64_t at) { return b.u16(at); });
}

float no_nan(float v) { return std::isnan(v) ? 0.0f : v; }

M2TextureKind texture_kind(uint32_t type) {
    switch (type) {
        case 0: return M2TextureKind::File;
        case 11: return M2TextureKind::CreatureSkin1;
        case 12: return M2TextureKind::CreatureSkin2;
        case 13: return M2TextureKind::CreatureSkin3;
        default: return M2TextureKind::Other;
    }
}

std::optional<float> slot17_z(const Bytes& b) {
    const Array lookup = array_at(b, 0x10C);
    const Array attachments = array_at(b, 0x104);
    if (lookup.count < 18) return std::nullopt;
    const uint64_t entry = lookup.offset + 34;
    if (!b.fits(entry, 2)) return std::nullopt;
    const uint64_t index = b.u16(entry);
    if (index >= attachments.count) return std::nullopt;
    const uint64_t record = attachments.offset + 48 * index;
    if (!b.fits(record, 20)) return std::nullopt;
    return b.f32(record + 16);
}

}  // namespace

Result<M2File> m2_parse(std::span<const uint8_t> bytes) {
    const Bytes b{bytes};
    if (b.size() < 8 || b.u32(0) != kMd20)
        return fail(detail::m2_kind(M2ErrorCode::NotMd20), "not an MD20 model");
    const uint32_t version = b.u32(4);
    if ((version & ~7u) != 256)
        return fail(detail::m2_kind(M2ErrorCode::UnsupportedVersion),
                    "unsupported M2 version {} (expected 256..=263)", version);
    if (b.size() < kHeaderSize) return truncated();

    M2File m;
    m.version = version;
    m.slot17_attachment_z = slot17_z(b);

    m.vertices = KORVATH_TRY(read_whole<M2Vertex>(b, array_at(b, 0x44), 48, [&](uint64_t at) {
        M2Vertex v;
        v.position = b.vec3(at);
        for (int i = 0; i < 4; ++i) {
            v.bone_weights[i] = b.u8(at + 12 + i);
            v.bone_indices[i] = b.u8(at + 16 + i);
        }
        v.normal = b.vec3(at + 20);
        v.uv = {b.f32(at + 32), b.f32(at + 36)};
        return v;
    }));

    m.textures = KORVATH_TRY(read_whole<M2Texture>(b, array_at(b, 0x5C), 16, [&](uint64_t at) {
        M2Texture t;
        t.texture_type = b.u32(at);
        t.kind = texture_kind(t.texture_type);
        const uint32_t flags = b.u32(at + 4);
        t.wrap_x = flags & 1;
        t.wrap_y = flags & 2;
        const uint64_t length = b.u32(at + 8), offset = b.u32(at + 12);
        if (b.fits(offset, length)) {
            uint64_t end = offset;
            while (end < offset + length && bytes[end] != 0) ++end;
            t.name.assign(reinterpret_cast<const char*>(bytes.data() + offset), end - offset);
        }
        return t;
    }));

    m.render_flags = KORVATH_TRY(read_whole<M2RenderFlag>(
        b, array_at(b, 0x84), 4, [&](uint64_t at) { return M2RenderFlag{b.u16(at), b.u16(at + 2)}; }));

    m.bones = KORVATH_TRY(read_whole<M2Bone>(b, array_at(b, M2Array::Bones), kBoneRecord, [&](uint64_t at) {
        M2Bone bone;
        bone.key_bone_id = b.u16(at);
        bone.flags = b.u32(at + 4);
        bone.parent = b.u16(at + 8);
        bone.pivot = {no_nan(b.f32(at + 96)), no_nan(b.f32(at + 100)), no_nan(b.f32(at + 104))};
        return bone;
    }));

    // Attachments: records with an unusable id or bone are left out, and the lookup is remapped
    // to the positions of the records that stay.
    const Array attachments = array_at(b, 0x104);
    if (!all_inside(b, attachments, 48)) return truncated();
    std::vector<uint16_t> attachment_map(attachments.count, 0xFFFF);
    m.attachments.reserve(attachments.count);
    for (uint64_t i = 0; i < attachments.count; ++i) {
        const uint64_t at = attachments.offset + 48 * i;
        const uint32_t id = b.u32(at), bone = b.u32(at + 4);
        if (id > 0xFFFF || bone > 0xFFFF || bone >= m.bones.size()) continue;
        attachment_map[i] = static_cast<uint16_t>(std::min<size_t>(m.attachments.size(), 0xFFFF));
        m.attachments.push_back({static_cast<uint16_t>(id), static_cast<uint16_t>(bone), b.vec3(at + 8)});
    }
    m.attachment_lookup = KORVATH_TRY(read_u16s(b, array_at(b, 0x10C)));
    for (auto& v : m.attachment_lookup) v = v < attachments.count ? attachment_map[v] : 0xFFFF;

    const Array events = array_at(b, M2Array::Events);
    if (!all_inside(b, events, kEventRecord)) return truncated();
    m.events.reserve(events.count);
    for (uint64_t i = 0; i < events.count; ++i) {
        const uint64_t at = events.offset + kEventRecord * i;
        const uint32_t bone = b.u32(at + 8);
        if (bone > 0xFFFF || bone >= m.bones.size()) continue;
        m.events.push_back({b.u32(at), static_cast<uint16_t>(bone), b.vec3(at + 12)});
    }

    m.sequence_lookup = KORVATH_TRY(read_u16s(b, array_at(b, M2Array::SequenceLookup)));
    using U16Pair = std::pair<uint16_t, uint16_t>;
    m.playable_lookup = KORVATH_TRY(read_whole<U16Pair>(
        b, array_at(b, 0x2C), 4, [&](uint64_t at) { return U16Pair{b.u16(at), b.u16(at + 2)}; }));
    m.texture_lookup = KORVATH_TRY(read_u16s(b, array_at(b, 0x94)));

    const Array colors = array_at(b, 0x54);
    const uint64_t color_count = b.fitting(colors.offset, colors.count, 56);
    m.color_tracks.reserve(color_count);
    m.color_alpha_tracks.reserve(color_count);
    for (uint64_t i = 0; i < color_count; ++i) {
        const uint64_t at = colors.offset + 56 * i;
        m.color_tracks.push_back(m2_track_read_vec3(bytes, at));
        m.color_alpha_tracks.push_back(m2_track_read_fixed16(bytes, at + 28));
    }

    const Array transparency = array_at(b, 0x64);
    const uint64_t transparency_count = b.fitting(transparency.offset, transparency.count, 28);
    m.transparency_tracks.reserve(transparency_count);
    for (uint64_t i = 0; i < transparency_count; ++i)
        m.transparency_tracks.push_back(m2_track_read_fixed16(bytes, transparency.offset + 28 * i));

    m.texture_unit_lookup = KORVATH_TRY(read_u16s(b, array_at(b, 0x9C)));
    m.transparency_lookup = KORVATH_TRY(read_u16s(b, array_at(b, 0xA4)));

    const Array transforms = array_at(b, 0x74);
    const uint64_t transform_count = b.fitting(transforms.offset, transforms.count, 84);
    m.texture_transforms.reserve(transform_count);
    for (uint64_t i = 0; i < transform_count; ++i) {
        const uint64_t at = transforms.offset + 84 * i;
        m.texture_transforms.push_back({m2_track_read_vec3(bytes, at), m2_track_read_quat(bytes, at + 28),
                                        m2_track_read_vec3(bytes, at + 56)});
    }

    m.texture_transform_lookup = KORVATH_TRY(read_u16s(b, array_at(b, 0xAC)));

    // Rule S: global sequences are read while they fit.
    const Array globals = array_at(b, M2Array::GlobalSequences);
    const uint64_t global_count = b.fitting(globals.offset, globals.count, 4);
    m.global_sequences.reserve(global_count);
    for (uint64_t i = 0; i < global_count; ++i) m.global_sequences.push_back(b.u32(globals.offset + 4 * i));

    const Array tri = array_at(b, 0xEC);
    if (!all_inside(b, tri, 2)) return truncated();
    m.collision_indices.assign(bytes.begin() + tri.offset, bytes.begin() + tri.offset + 2 * tri.count);
    const Array verts = array_at(b, 0xF4);
    if (!all_inside(b, verts, 12)) return truncated();
    m.collision_vertices.assign(bytes.begin() + verts.offset,
                                bytes.begin() + verts.offset + 12 * verts.count);

    if (version == 257) m.blend_overrides = m2_read_blend_overrides(bytes);
    m.cameras = m2_read_cameras(bytes);
    m.camera_lookup = m2_read_camera_lookup(bytes);

    m.bounds_min = b.vec3(0xB4);
    m.bounds_max = b.vec3(0xC0);
    m.bounds_radius = b.f32(0xCC);
    m.collision_min = b.vec3(0xD0);
    m.collision_max = b.vec3(0xDC);
    m.collision_radius = b.f32(0xE8);
    m.view_count = b.u32(0x4C);
    m.view_offset = b.u32(0x50);
    return m;
}

}  // namespace korvath::m2
