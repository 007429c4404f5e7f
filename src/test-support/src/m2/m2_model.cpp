#include "korvath/testing/m2/m2_model.hpp"

#include <cmath>

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::testing {
namespace {

std::vector<uint8_t> keys_track(M2Writer& w, const M2ModelKeys& k, bool fixed16) {
    if (k.times.empty()) return w.empty_track();
    ByteWriter v;
    for (float f : k.values) {
        if (fixed16) v.i16(static_cast<int16_t>(std::lround(f * 32767.0f)));
        else v.f32(f);
    }
    return w.track(1, k.global_sequence, k.ranges, k.times, v.data());
}

template <typename T, typename Write>
void list(M2Writer& w, uint32_t slot, const std::vector<T>& items, Write write) {
    ByteWriter out;
    for (const auto& item : items) write(out, item);
    w.array(slot, static_cast<uint32_t>(items.size()), out.data());
}

void u16s(M2Writer& w, uint32_t slot, const std::vector<uint16_t>& v) {
    list(w, slot, v, [](ByteWriter& o, uint16_t x) { o.u16(x); });
}

}  // namespace

std::vector<uint8_t> m2_sequence_record(const M2ModelSequence& s) {
    ByteWriter o;
    o.u16(s.id).u16(0).u32(s.start).u32(s.end).f32(0).u32(s.flags).zeros(16);
    for (float f : s.bounds_min) o.f32(f);
    for (float f : s.bounds_max) o.f32(f);
    o.f32(0).zeros(4);
    return o.take();
}

std::vector<uint8_t> m2_model_bytes(const M2Model& m) {
    M2Writer w(m.version);
    list(w, 0x14, m.global_sequences, [](ByteWriter& o, uint32_t x) { o.u32(x); });
    list(w, 0x1C, m.sequences,
         [](ByteWriter& o, const M2ModelSequence& s) { o.bytes(m2_sequence_record(s)); });
    u16s(w, 0x24, m.sequence_lookup);
    std::vector<std::vector<uint8_t>> bone_records;
    for (const auto& b : m.bones) {
        const auto translation = keys_track(w, b.translation, false);
        const auto scale = keys_track(w, b.scale, false);
        ByteWriter r;
        r.i32(-1).u32(b.flags).i16(-1).u16(0).bytes(translation).bytes(w.empty_track()).bytes(scale);
        for (float f : b.pivot) r.f32(f);
        bone_records.push_back(r.take());
    }
    list(w, 0x34, bone_records, [](ByteWriter& o, const std::vector<uint8_t>& r) { o.bytes(r); });
    list(w, 0x44, m.vertices, [](ByteWriter& o, const M2ModelVertex& v) {
        for (float f : v.position) o.f32(f);
        for (uint8_t x : v.weights) o.u8(x);
        for (uint8_t x : v.bones) o.u8(x);
        for (float f : v.normal) o.f32(f);
        for (float f : v.uv) o.f32(f);
        o.zeros(8);
    });
    std::vector<std::vector<uint8_t>> colours;
    for (const auto& c : m.colours) {
        auto rgb = keys_track(w, c.colour, false);
        const auto alpha = keys_track(w, c.alpha, true);
        rgb.insert(rgb.end(), alpha.begin(), alpha.end());
        colours.push_back(std::move(rgb));
    }
    list(w, 0x54, colours, [](ByteWriter& o, const std::vector<uint8_t>& r) { o.bytes(r); });
    std::vector<std::pair<uint32_t, const M2ModelTexture*>> textures;
    for (const auto& t : m.textures) {
        ByteWriter name;
        name.cstr(t.name);
        textures.emplace_back(w.blob(name.data()), &t);
    }
    list(w, 0x5C, textures, [](ByteWriter& o, const std::pair<uint32_t, const M2ModelTexture*>& t) {
        o.u32(t.second->type).u32(t.second->flags).u32(static_cast<uint32_t>(t.second->name.size() + 1)).u32(t.first);
    });
    std::vector<std::vector<uint8_t>> weights;
    for (const auto& t : m.transparencies) weights.push_back(keys_track(w, t, true));
    list(w, 0x64, weights, [](ByteWriter& o, const std::vector<uint8_t>& r) { o.bytes(r); });
    std::vector<std::vector<uint8_t>> transforms;
    for (const auto& t : m.texture_translations) {
        auto r = keys_track(w, t, false);
        for (int i = 0; i < 2; ++i) {
            const auto empty = w.empty_track();
            r.insert(r.end(), empty.begin(), empty.end());
        }
        transforms.push_back(std::move(r));
    }
    list(w, 0x74, transforms, [](ByteWriter& o, const std::vector<uint8_t>& r) { o.bytes(r); });
    list(w, 0x84, m.materials, [](ByteWriter& o, const std::pair<uint16_t, uint16_t>& f) { o.u16(f.first).u16(f.second); });
    u16s(w, 0x94, m.texture_lookup);
    u16s(w, 0x9C, m.texcoord_lookup);
    u16s(w, 0xA4, m.weight_lookup);
    u16s(w, 0xAC, m.transform_lookup);
    for (int a = 0; a < 3; ++a) {
        w.set_f32(0xB4 + 4 * a, m.bounds_min[a]);
        w.set_f32(0xC0 + 4 * a, m.bounds_max[a]);
    }
    w.set_f32(0xCC, m.bounds_radius);

    if (m.with_skin) {
        std::vector<uint16_t> skin_vertices = m.skin_vertices;
        if (skin_vertices.empty()) {
            for (size_t i = 0; i < m.vertices.size(); ++i) skin_vertices.push_back(static_cast<uint16_t>(i));
        }
        ByteWriter sv, tri, sub, units;
        for (uint16_t v : skin_vertices) sv.u16(v);
        for (uint16_t v : m.triangles) tri.u16(v);
        for (const auto& s : m.submeshes) sub.u16(s.id).zeros(6).u16(s.index_start).u16(s.index_count).zeros(20);
        for (const auto& u : m.units) {
            units.u16(0).u16(0).u16(u.submesh).u16(u.submesh).u16(u.colour).u16(u.material).u16(0);
            units.u16(u.texture_count).u16(u.texture_combo).u16(u.texcoord_combo).u16(u.weight_combo).u16(u.transform_combo);
        }
        ByteWriter view;
        view.u32(static_cast<uint32_t>(skin_vertices.size())).u32(w.blob(sv.data()));
        view.u32(static_cast<uint32_t>(m.triangles.size())).u32(w.blob(tri.data()));
        view.u32(0).u32(0);
        view.u32(static_cast<uint32_t>(m.submeshes.size())).u32(w.blob(sub.data()));
        view.u32(static_cast<uint32_t>(m.units.size())).u32(w.blob(units.data()));
        view.u32(0);
        w.array(0x4C, 1, view.data());
    }
    return w.bytes();
}

}  // namespace korvath::testing
