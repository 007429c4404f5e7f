#include "korvath/formats/models/wmo/wmo_batches.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::chunk;

// A group of 4 vertices (with colours) and the given batches (first index, count, material).
std::vector<uint8_t> group(uint32_t flags, uint16_t transition, uint16_t interior,
                           std::vector<std::array<uint32_t, 3>> batches, int colours = 4) {
    ByteWriter head, movt, monr, mocv, movi, moba;
    head.zeros(8).u32(flags).zeros(28).u16(transition).u16(interior).zeros(8).u32(15).zeros(12);
    for (int i = 0; i < 4; ++i) movt.f32(float(i)).f32(0).f32(0);
    for (int i = 0; i < 4; ++i) monr.f32(0).f32(0).f32(1);
    for (int i = 0; i < colours; ++i) mocv.u8(10).u8(20).u8(30).u8(128);
    for (uint16_t v : {0, 1, 2, 1, 2, 3, 0, 9, 9}) movi.u16(v);
    for (const auto& b : batches) moba.zeros(12).u32(b[0]).u16(static_cast<uint16_t>(b[1])).zeros(5).u8(static_cast<uint8_t>(b[2]));
    head.bytes(chunk("MOVT", movt.data())).bytes(chunk("MONR", monr.data())).bytes(chunk("MOCV", mocv.data()))
        .bytes(chunk("MOVI", movi.data())).bytes(chunk("MOBA", moba.data()));
    return chunk("MOGP", head.data());
}

wmo::WmoFile root() {
    wmo::WmoRoot r;
    r.texture_names = {"Stone.blp"};
    r.texture_offsets = {{0, 0}};
    wmo::WmoMaterial m;
    m.texture_offset = 0;
    m.blend_mode = 3;
    m.flags = 0x10 | 0x4;
    m.color1_rgb = {1, 2, 3};
    r.materials.push_back(m);
    return r;
}

TEST(WmoBatches, RecordsClassesMaterialsAndColours) {
    const auto bytes = group(0, 1, 1, {{0, 3, 0}, {3, 3, 200}, {0, 6, 0}, {6, 3, 0}, {6, 6, 0}});
    auto batches = wmo_group_batches(bytes, root());
    ASSERT_TRUE(batches) << fmt::format("{:#}", batches.error());
    // The batch past the index list is dropped; the one naming vertex 9 keeps vertex 0 only.
    ASSERT_EQ(batches->size(), 4u);
    const auto& first = (*batches)[0];
    EXPECT_EQ(first.texture, "Stone.blp");
    EXPECT_EQ(first.blend_class, BlendClass::Blend);
    EXPECT_TRUE(first.two_sided);
    EXPECT_TRUE(first.interior);
    EXPECT_TRUE(first.self_illuminated);
    EXPECT_EQ(first.self_illumination_colour, (std::array<uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(first.wmo_batch_class, 0);
    EXPECT_EQ(first.kind_marker, 0);
    EXPECT_EQ(first.colours.size(), 3u);
    EXPECT_EQ(first.normals.size(), 3u);
    EXPECT_FLOAT_EQ(first.colours[0][0], 30 / 255.0f);
    EXPECT_FLOAT_EQ(first.colours[0][3], 128 / 255.0f);
    const auto& unknown = (*batches)[1];
    EXPECT_FALSE(unknown.texture);
    EXPECT_EQ(unknown.blend_class, BlendClass::Opaque);
    EXPECT_FALSE(unknown.self_illuminated);
    EXPECT_EQ(unknown.wmo_batch_class, 1);
    const auto& shared = (*batches)[2];
    EXPECT_EQ(shared.positions.size(), 4u);  // six indices over four vertices
    EXPECT_EQ(shared.indices, (std::vector<uint32_t>{0, 1, 2, 1, 2, 3}));
    EXPECT_EQ(shared.wmo_batch_class, 2);
    EXPECT_EQ(shared.colours[0][3], 1.0f);  // exterior class: opaque
    EXPECT_EQ((*batches)[3].indices.size(), 1u);

    auto exterior = wmo_group_batches(group(0x8, 5, 5, {{0, 3, 0}}), root());
    ASSERT_TRUE(exterior);
    EXPECT_EQ((*exterior)[0].colours[0][3], 1.0f);
    EXPECT_FALSE((*exterior)[0].interior);

    auto not_root = wmo_group_batches(bytes, wmo::WmoGroup{});
    ASSERT_FALSE(not_root);
    EXPECT_EQ(fmt::format("{}", not_root.error()), "WmoRoot is not a root");
    EXPECT_TRUE(wmo_group_batches(std::vector<uint8_t>(4, 0), root())->empty());
}

}  // namespace
}  // namespace korvath::formats
