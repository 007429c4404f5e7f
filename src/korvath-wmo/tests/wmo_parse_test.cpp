#include <gtest/gtest.h>

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/wmo/wmo_writer.hpp"
#include "korvath/wmo/wmo.hpp"

namespace korvath::wmo {
namespace {

using testing::ByteWriter;
using testing::chunk;
using testing::join_chunks;
using testing::wmo_mohd;

// A group with the given sub-chunks, exterior (flags 0x8) and of liquid type 3 unless told.
std::vector<uint8_t> mogp(std::initializer_list<std::vector<uint8_t>> subs, uint32_t flags = 0x8, uint32_t liquid = 3) {
    return testing::wmo_mogp(subs, flags, liquid);
}

TEST(WmoParse, RootOrGroupByFirstChunk) {
    auto root = wmo_parse(join_chunks({chunk("MVER", std::vector<uint8_t>(4, 0)), chunk("MOHD", wmo_mohd(7))}));
    ASSERT_TRUE(root);
    ASSERT_TRUE(std::holds_alternative<WmoRoot>(*root));
    EXPECT_EQ(std::get<WmoRoot>(*root).group_count, 7u);
    auto group = wmo_parse(join_chunks({chunk("MVER", std::vector<uint8_t>(4, 0)), mogp({}), chunk("MOHD", wmo_mohd(1))}));
    ASSERT_TRUE(group);
    EXPECT_TRUE(std::holds_alternative<WmoGroup>(*group));

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    const Case bad[] = {
        {"neither chunk", chunk("MVER", std::vector<uint8_t>(4, 0)), "not a WMO (no MOHD root or MOGP group chunk)"},
        {"empty", {}, "not a WMO (no MOHD root or MOGP group chunk)"},
        {"MOHD of 4 bytes", chunk("MOHD", std::vector<uint8_t>(4, 0)), "truncated WMO chunk: MOHD"},
        {"MLIQ of 20 bytes", mogp({chunk("MLIQ", [] { ByteWriter w; w.u32(2).u32(2).u32(1).u32(1).zeros(4); return w.take(); }())}),
         "truncated WMO chunk: MLIQ"},
    };
    for (const auto& c : bad) {
        auto r = wmo_parse(c.bytes);
        ASSERT_FALSE(r) << c.what;
        EXPECT_EQ(fmt::format("{}", r.error()), c.message) << c.what;
    }
}

TEST(WmoParse, TextureNamesOffsetsAndMaterials) {
    const std::vector<uint8_t> motx = {'a', 'b', 'c', 'd', 0xE9, 0, 0, 'f', 'g', 'h', 'i', 'j', 0, 'k', 'l'};
    ByteWriter momt;
    momt.bytes(testing::wmo_material({.flags = 1, .blend_mode = 2, .texture_offset = 7, .colour1 = {10, 20, 30, 40},
                                      .colour2 = {1, 2, 3, 4}, .word = 99}));
    momt.zeros(36);  // 100 bytes: one material
    auto r = wmo_parse(join_chunks({chunk("MOHD", wmo_mohd(2)), chunk("MOTX", motx), chunk("MOMT", momt.data())}));
    ASSERT_TRUE(r);
    const auto& root = std::get<WmoRoot>(*r);
    EXPECT_EQ(root.texture_names, (std::vector<std::string>{"abcd\xC3\xA9", "fghij"}));
    EXPECT_EQ(wmo_texture_index(root, 0), 0u);
    EXPECT_EQ(wmo_texture_index(root, 7), 1u);
    EXPECT_EQ(wmo_texture_index(root, 13), 2u);  // cut off at the end: index past the list
    EXPECT_FALSE(wmo_texture_index(root, 1));
    ASSERT_EQ(root.materials.size(), 1u);
    const WmoMaterial& m = root.materials[0];
    EXPECT_EQ(m.blend_mode, 2u);
    EXPECT_EQ(m.texture_offset, 7u);
    EXPECT_EQ(m.color1_rgb, (std::array<uint8_t, 3>{30, 20, 10}));
    EXPECT_EQ(m.color2_rgb, (std::array<uint8_t, 3>{3, 2, 1}));
    EXPECT_EQ(m.extra_32, 99u);
}

TEST(WmoParse, GroupHeaderAndLists) {
    auto short_group = [](size_t n) {
        ByteWriter w;
        w.zeros(8).u32(0x2000).zeros(40).u32(5).zeros(n > 56 ? n - 56 : 0);
        auto d = w.take();
        d.resize(n);
        return chunk("MOGP", d);
    };
    auto g60 = std::get<WmoGroup>(*wmo_parse(short_group(60)));
    EXPECT_EQ(g60.flags, 0x2000u);
    EXPECT_EQ(g60.liquid_type, 5u);
    EXPECT_TRUE(g60.vertices.empty());
    EXPECT_EQ(std::get<WmoGroup>(*wmo_parse(short_group(40))).liquid_type, 15u);
    EXPECT_EQ(std::get<WmoGroup>(*wmo_parse(short_group(8))).flags, 0u);

    ByteWriter movt, moba;
    movt.f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).u8(0);
    moba.zeros(12).u32(30).u16(9).zeros(5).u8(4);
    auto r = wmo_parse(mogp({chunk("MOVT", movt.data()), chunk("MOVI", std::vector<uint8_t>{1, 0, 2, 0, 3, 0, 4}),
                             chunk("MOVI", std::vector<uint8_t>{5, 0}), chunk("MOPY", std::vector<uint8_t>{1, 2, 3}),
                             chunk("MOCV", std::vector<uint8_t>{1, 2, 3, 4}), chunk("MOBA", moba.data())}));
    ASSERT_TRUE(r);
    const auto& g = std::get<WmoGroup>(*r);
    EXPECT_EQ(g.flags, 8u);
    EXPECT_EQ(g.liquid_type, 3u);
    EXPECT_EQ(g.vertices.size(), 2u);
    EXPECT_EQ(g.indices, (std::vector<uint16_t>{1, 2, 3, 5}));  // 7 bytes give 3, a second MOVI appends
    ASSERT_EQ(g.triangle_materials.size(), 1u);
    EXPECT_EQ(g.triangle_materials[0], (std::pair<uint8_t, uint8_t>{1, 2}));
    EXPECT_EQ(g.colors, (std::vector<uint32_t>{0x04030201}));
    ASSERT_EQ(g.batches.size(), 1u);
    EXPECT_EQ(g.batches[0].start_index, 30u);
    EXPECT_EQ(g.batches[0].index_count, 9);
    EXPECT_EQ(g.batches[0].material, 4);
}

// The MLIQ chunk, its last `drop` bytes cut off.
std::vector<uint8_t> mliq(uint32_t xv, uint32_t yv, uint32_t xt, uint32_t yt, size_t drop = 0) {
    auto d = testing::wmo_mliq(xv, yv, xt, yt);
    d.resize(d.size() - drop);
    return chunk("MLIQ", d);
}

TEST(WmoParse, GroupLiquid) {
    auto r = wmo_parse(mogp({mliq(9, 9, 8, 8)}));
    ASSERT_TRUE(r);
    const auto& l = std::get<WmoGroup>(*r).liquid;
    ASSERT_TRUE(l);
    EXPECT_EQ(l->heights.size(), 81u);
    EXPECT_EQ(l->vertex_bytes[80], 80);
    EXPECT_FLOAT_EQ(l->heights[80], 80);
    EXPECT_EQ(l->tile_flags.size(), 64u);
    EXPECT_EQ(l->material, 6);
    EXPECT_EQ(l->corner[2], 3);
    EXPECT_FALSE(std::get<WmoGroup>(*wmo_parse(mogp({mliq(9, 9, 8, 8, 1)}))).liquid);
    EXPECT_FALSE(std::get<WmoGroup>(*wmo_parse(mogp({mliq(0, 9, 8, 8)}))).liquid);
    // Absurd counts: no liquid and no allocation.
    ByteWriter huge;
    huge.u32(0xFFFF).u32(0xFFFF).u32(1).u32(1).zeros(20);
    EXPECT_FALSE(std::get<WmoGroup>(*wmo_parse(mogp({chunk("MLIQ", huge.data())}))).liquid);
    // A later MLIQ decides afresh.
    EXPECT_FALSE(std::get<WmoGroup>(*wmo_parse(mogp({mliq(2, 2, 1, 1), chunk("MLIQ", std::vector<uint8_t>(8, 0))}))).liquid);
}

}  // namespace
}  // namespace korvath::wmo

namespace korvath::wmo {
namespace {

TEST(WmoParse, EveryPrefixOfAGroupAndARoot) {
    ByteWriter movt;
    movt.f32(1).f32(2).f32(3);
    const auto group = mogp({chunk("MOVT", movt.data()), chunk("MOVI", std::vector<uint8_t>{1, 0}), mliq(2, 2, 1, 1)});
    const auto root = join_chunks({chunk("MOHD", wmo_mohd(2)), chunk("MOTX", std::vector<uint8_t>{'a', 0, 'b'}),
                                   chunk("MOMT", std::vector<uint8_t>(64, 1))});
    for (const std::vector<uint8_t>* file : {&group, &root}) {
        for (size_t n = 0; n <= file->size(); ++n) {
            auto r = wmo_parse(std::span<const uint8_t>(file->data(), n));
            if (!r) {
                EXPECT_TRUE(r.error().is(kWmoError)) << n;
            }
        }
    }
}

}  // namespace
}  // namespace korvath::wmo
