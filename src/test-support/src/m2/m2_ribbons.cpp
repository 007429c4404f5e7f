#include "korvath/testing/m2/m2_ribbons.hpp"

#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing {

std::vector<uint8_t> m2_ribbon_record(M2Writer& w, const M2RibbonSpec& s) {
    ByteWriter tex, mat;
    tex.u16(s.texture_index);
    mat.u16(s.material_index);
    const uint32_t tex_at = w.blob(tex.data()), mat_at = w.blob(mat.data());
    ByteWriter slot;
    slot.u16(3);
    ByteWriter r;
    r.u32(0).u32(0x10005).f32(1).f32(2).f32(3);
    r.u32(1).u32(tex_at).u32(1).u32(mat_at);
    r.bytes(w.empty_track());
    r.bytes(w.track_i16({0, 100, 300, 500}, {0, 32767, 0, 32767}));
    r.bytes(w.track_f32({0}, {4}));
    r.bytes(w.empty_track());
    r.f32(30).f32(s.lifetime).f32(-1).u16(s.rows).u16(0);
    r.bytes(w.track(0, 0xFFFF, {}, {0}, slot.data()));
    r.bytes(s.visibility.empty() ? w.empty_track() : s.visibility);
    return r.take();
}

std::vector<uint8_t> m2_ribbon_model(const std::vector<M2RibbonSpec>& ribbons,
                                     uint32_t count_override) {
    M2Writer w;
    const uint32_t name = w.blob(std::vector<uint8_t>{'r', '.', 'b', 'l', 'p', 0});
    ByteWriter textures;
    textures.u32(0).u32(0).u32(6).u32(name).u32(11).u32(0).u32(0).u32(0);
    w.array(0x5C, 2, textures.data());
    w.array(0x84, 2, std::vector<uint8_t>{0, 0, 2, 0, 0, 0, 5, 0});
    ByteWriter seqs;
    seqs.bytes(m2_sequence_record(7, 100, 300))
        .bytes(m2_sequence_record(7, 0, 50))
        .bytes(m2_sequence_record(8, 200, 1200));
    w.array(0x1C, 3, seqs.data());
    ByteWriter records;
    for (const auto& r : ribbons) records.bytes(m2_ribbon_record(w, r));
    w.array(0x134, count_override ? count_override : static_cast<uint32_t>(ribbons.size()),
            records.data());
    return w.bytes();
}

}  // namespace korvath::testing
