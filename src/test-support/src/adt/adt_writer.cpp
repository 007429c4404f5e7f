#include "korvath/testing/adt/adt_writer.hpp"

#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing {

std::vector<uint8_t> chunk(std::string_view name, std::span<const uint8_t> data,
                           std::optional<uint32_t> size) {
    std::vector<uint8_t> out(name.rbegin(), name.rend());
    const uint32_t n = size.value_or(static_cast<uint32_t>(data.size()));
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> mcnk(const McnkSpec& s) {
    ByteWriter header;
    header.u32(s.flags).u32(s.index_x).u32(s.index_y).zeros(0x80 - 12);
    ByteWriter body;  // sub-chunks behind the header
    auto place = [&](size_t header_at, std::string_view name, std::span<const uint8_t> data) {
        const auto at = static_cast<uint32_t>(0x80 + body.size());
        body.bytes(chunk(name, data));
        header.patch_u32(header_at, s.offsets_from_data ? at : at + 8);
    };
    if (s.heights) {
        ByteWriter w;
        for (float h : *s.heights) w.f32(h);
        place(0x14, "MCVT", w.data());
    }
    if (s.normals) {
        ByteWriter w;
        for (auto n : *s.normals) w.u8(static_cast<uint8_t>(n[0])).u8(static_cast<uint8_t>(n[1])).u8(static_cast<uint8_t>(n[2]));
        place(0x18, "MCNR", w.data());
    }
    if (s.layers) {
        ByteWriter w;
        for (const auto& l : *s.layers) w.u32(l.texture).u32(l.flags).u32(l.alpha_offset).u32(l.ground_effect);
        place(0x1C, "MCLY", w.data());
    }
    if (s.alpha) {
        place(0x24, "MCAL", *s.alpha);
        header.patch_u32(0x28, static_cast<uint32_t>(s.alpha->size()));
    }
    if (s.shadow) place(0x2C, "MCSH", *s.shadow);
    if (s.liquid) {
        place(0x60, "MCLQ", *s.liquid);
        header.patch_u32(0x64, static_cast<uint32_t>(s.liquid->size()));
    }
    auto h = header.take();
    h[0x34] = static_cast<uint8_t>(s.area_id);
    h[0x35] = static_cast<uint8_t>(s.area_id >> 8);
    h[0x36] = static_cast<uint8_t>(s.area_id >> 16);
    h[0x37] = static_cast<uint8_t>(s.area_id >> 24);
    h[0x3C] = static_cast<uint8_t>(s.holes);
    h[0x3D] = static_cast<uint8_t>(s.holes >> 8);
    for (size_t i = 0; i < 16; ++i) h[0x40 + i] = s.detail_layers[i];
    for (size_t i = 0; i < 8; ++i) h[0x50 + i] = s.doodad_mask[i];
    ByteWriter pos;
    pos.f32(s.position[0]).f32(s.position[1]).f32(s.position[2]);
    for (size_t i = 0; i < 12; ++i) h[0x68 + i] = pos.data()[i];
    ByteWriter data;
    data.bytes(h).bytes(body.data());
    return chunk("MCNK", data.data());
}

std::vector<uint8_t> mclq_layer(float height_min, float height_max,
                                const std::array<LiquidVertexSpec, 81>& vertices,
                                const std::array<uint8_t, 64>& tile_flags) {
    ByteWriter w;
    w.f32(height_min).f32(height_max);
    for (const auto& v : vertices) w.u8(v.b0).u8(v.b1).u16(v.t).f32(v.height);
    w.bytes(tile_flags).zeros(84);
    return w.take();
}

NameBlock name_block(const std::vector<std::string_view>& names) {
    NameBlock out;
    ByteWriter w;
    for (auto n : names) {
        out.offsets.push_back(static_cast<uint32_t>(w.size()));
        w.cstr(n);
    }
    out.block = w.take();
    return out;
}

std::vector<uint8_t> flat_chunks(float x_max, float y_max, uint32_t n, float height) {
    constexpr float kChunk = 533.33333f / 16;
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < n; ++i) {
        for (uint32_t j = 0; j < n; ++j) {
            McnkSpec s;
            s.index_x = j;
            s.index_y = i;
            s.position = {x_max - kChunk * static_cast<float>(i), y_max - kChunk * static_cast<float>(j), 0};
            s.heights = std::vector<float>(145, height);
            auto c = mcnk(s);
            out.insert(out.end(), c.begin(), c.end());
        }
    }
    return out;
}

}  // namespace korvath::testing
