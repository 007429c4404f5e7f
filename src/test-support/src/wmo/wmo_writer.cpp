#include "korvath/testing/wmo/wmo_writer.hpp"

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing {

std::vector<uint8_t> wmo_mohd(uint32_t groups) {
    ByteWriter w;
    w.u32(0).u32(groups).zeros(56);
    return w.take();
}

std::vector<uint8_t> wmo_material(const WmoMaterialSpec& m) {
    ByteWriter w;
    w.u32(m.flags).u32(0).u32(m.blend_mode).u32(m.texture_offset);
    w.bytes(m.colour1).zeros(8).bytes(m.colour2).u32(m.word).zeros(28);
    return w.take();
}

std::vector<uint8_t> wmo_mogp(std::initializer_list<std::vector<uint8_t>> subs, uint32_t flags,
                              uint32_t liquid_type) {
    ByteWriter w;
    w.zeros(8).u32(flags).zeros(40).u32(liquid_type).zeros(12);
    for (const auto& s : subs) w.bytes(s);
    return chunk("MOGP", w.data());
}

std::vector<uint8_t> wmo_mliq(uint32_t x_verts, uint32_t y_verts, uint32_t x_tiles,
                              uint32_t y_tiles) {
    ByteWriter w;
    w.u32(x_verts).u32(y_verts).u32(x_tiles).u32(y_tiles).f32(1).f32(2).f32(3).u16(6);
    for (uint32_t i = 0; i < x_verts * y_verts; ++i)
        w.u8(static_cast<uint8_t>(i)).zeros(3).f32(static_cast<float>(i));
    for (uint32_t i = 0; i < x_tiles * y_tiles; ++i) w.u8(0x0F);
    return w.take();
}

}  // namespace korvath::testing
