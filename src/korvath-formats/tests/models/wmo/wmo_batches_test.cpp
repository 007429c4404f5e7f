#include "korvath/formats/models/wmo/wmo_batches.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::chunk;

// A group of 4 vertices (with colours) and the given batches (first index, count, material).
std::vector<uint8_t> group(uint32_t flags, uint16_t transition, uint16_t interior,
                           std::vector<std::array<uint32_t, 3>> batches, int colours = 4, int normals = 4,
                           uint16_t portals = 0) {
    ByteWriter head, movt, monr, mocv, movi, moba;
    head.zeros(8).u32(flags).zeros(24).u16(0).u16(portals).u16(transition).u16(interior).zeros(8).u32(15).zeros(12);
    for (int i = 0; i < 4; ++i) movt.f32(float(i)).f32(0).f32(0);
    for (int i = 0; i < normals; ++i) monr.f32(0).f32(0).f32(1);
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

TEST(WmoBatches, MeshDefaultsForShortArrays) {
    const std::vector<std::array<float, 3>> positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const std::vector<std::array<float, 3>> normals = {{1, 0, 0}};
    const std::vector<uint32_t> colours = {0x40302010u};  // stored 0x10, 0x20, 0x30, 0x40
    const std::vector<uint32_t> indices = {2, 0, 2, 1};
    auto [b, source] = wmo_batch_mesh(indices, {positions, normals, {}, colours}, "t.blp", BlendClass::Mod, true, true, false);
    EXPECT_EQ(source, (std::vector<uint32_t>{2, 0, 1}));
    EXPECT_EQ(b.indices, (std::vector<uint32_t>{0, 1, 0, 2}));
    EXPECT_EQ(b.normals[0], (m2::Vec3{0, 1, 0}));
    EXPECT_EQ(b.normals[1], (m2::Vec3{1, 0, 0}));
    EXPECT_EQ(b.uvs[1], (m2::Vec2{0, 0}));
    EXPECT_EQ(b.colours[0], (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(b.colours[1], (std::array<float, 4>{0x30 / 255.0f, 0x20 / 255.0f, 0x10 / 255.0f, 0x40 / 255.0f}));
    EXPECT_EQ(b.kind_marker, 0);
    EXPECT_EQ(b.wmo_batch_class, 255);
    EXPECT_TRUE(b.interior);
}

TEST(WmoBatches, GroupRules) {
    // Classes by position: two transition batches, three interior, the rest exterior.
    std::vector<std::array<uint32_t, 3>> seven(7, {0, 3, 0});
    auto batches = wmo_group_batches(group(0, 2, 3, seven), root());
    ASSERT_EQ(batches->size(), 7u);
    std::vector<uint8_t> classes;
    for (const auto& b : *batches) classes.push_back(b.wmo_batch_class);
    EXPECT_EQ(classes, (std::vector<uint8_t>{0, 0, 1, 1, 1, 2, 2}));
    EXPECT_EQ((*batches)[4].colours[0][3], 128 / 255.0f);  // interior class keeps its alpha
    EXPECT_EQ((*batches)[5].colours[0][3], 1.0f);

    // Normals and colours that do not match the vertex count are dropped.
    batches = wmo_group_batches(group(0, 1, 0, {{0, 3, 0}}, 2, 0), root());
    EXPECT_TRUE((*batches)[0].normals.empty());
    EXPECT_TRUE((*batches)[0].colours.empty());
    EXPECT_EQ((*batches)[0].uvs.size(), 3u);  // texture coordinates default to (0, 0)

    // Blend modes, the unlit flag of exterior groups and the window flag.
    struct Case {
        uint32_t mode, flags, group_flags;
        BlendClass blend;
        bool unlit, window;
    };
    const Case cases[] = {{5, 0x01, 0x08, BlendClass::Mod2x, true, false},
                          {9, 0x21, 0x00, BlendClass::Blend, false, true},
                          {4, 0x01, 0x40, BlendClass::Mod, true, false},
                          {1, 0x00, 0x08, BlendClass::AlphaKey, false, false}};
    for (const auto& c : cases) {
        auto r = root();
        auto& m = std::get<wmo::WmoRoot>(r).materials[0];
        m.blend_mode = c.mode;
        m.flags = c.flags;
        const auto b = wmo_group_batches(group(c.group_flags, 0, 0, {{0, 3, 0}}), r)->at(0);
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(b.blend_class, c.blend);
        EXPECT_EQ(b.unlit, c.unlit);
        EXPECT_EQ(b.window, c.window);
        EXPECT_FALSE(b.self_illuminated);
    }
}

TEST(WmoBatches, PortalLighteningOfTheColours) {
    // A portal in the plane x = 3 around vertex 3, leading to an exterior group entry (flag 0).
    WmoRootPortals portals;
    portals.group_entry_flags = {0, 0};
    portals.vertices = {{3, -1, -1}, {3, 1, -1}, {3, 1, 1}, {3, -1, 1}};
    portals.portals = {{{1, 0, 0}, -3, 0, 4}};
    portals.refs = {{0, 1, 1}};
    const auto bytes = group(0, 5, 5, {{0, 6, 0}}, 4, 4, 1);
    const auto shaded = wmo_group_batches(bytes, root(), portals)->at(0);
    ASSERT_EQ(shaded.colours.size(), 4u);
    EXPECT_EQ(shaded.colours[3], (std::array<float, 4>{1, 1, 1, 1}));  // on the portal: opaque white
    EXPECT_EQ(shaded.colours[0][0], 30 / 255.0f);                       // 3 away, but its alpha is not 0
    // The root file alone carries no portals: the group's own colours.
    EXPECT_EQ(wmo_group_batches(bytes, root())->at(0).colours[3][0], 30 / 255.0f);
}

}  // namespace
}  // namespace korvath::formats
