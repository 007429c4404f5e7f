#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "korvath/formats/models/wmo/wmo_group.hpp"
#include "korvath/formats/models/wmo/wmo_root.hpp"
#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/wmo/wmo_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::chunk;

using testing::join_chunks;
using testing::wmo_mohd;

std::vector<uint8_t> mogp(std::initializer_list<std::vector<uint8_t>> subs, uint32_t flags, uint32_t liquid = 15) {
    return testing::wmo_mogp(subs, flags, liquid);
}

TEST(WmoRoot, DoodadsSetsGroupsPortalsFogsAndSkybox) {
    ByteWriter modd;
    for (int i = 0; i < 2; ++i) {
        modd.u32(i == 0 ? 0x01000004u : 99u).f32(1).f32(2).f32(3).f32(0).f32(0).f32(0).f32(1).f32(1.5f);
        modd.u8(10).u8(20).u8(30).u8(40);
    }
    modd.zeros(5);  // 85 bytes: two entries
    ByteWriter mods, mogi, mopt, mopr, mfog;
    mods.zeros(20).u32(3).u32(4).zeros(4);
    mogi.u32(0x8).zeros(28).u32(0x2000).zeros(28).u32(0x40000).zeros(28);
    mopt.u16(1).u16(4).f32(0).f32(0).f32(1).f32(-2);
    mopr.u16(0).u16(3).i16(-1).u16(0);
    for (uint32_t i = 0; i < 12; ++i) mfog.u32(i);
    ByteWriter momt;
    momt.zeros(28).u8(0).u8(128).u8(255).u8(0).u32(77).zeros(28);
    const std::vector<uint8_t> names = {'x', 'x', 'x', 0, 'T', 'r', 'e', 'e', '.', 'm', '2', 0};
    const std::vector<uint8_t> sky = {' ', ' ', 'S', 'k', 'y', '.', 'm', '2', ' ', ' ', 0, 0};
    const auto bytes = join_chunks({chunk("MVER", std::vector<uint8_t>(4, 0)), chunk("MOHD", wmo_mohd(3)),
                                    chunk("MOMT", momt.data()), chunk("MODN", names), chunk("MODD", modd.data()),
                                    chunk("MODS", mods.data()), chunk("MOGI", mogi.data()),
                                    chunk("MOPV", std::vector<uint8_t>(24, 0)), chunk("MOPT", mopt.data()),
                                    chunk("MOPR", mopr.data()), chunk("MFOG", mfog.data()), chunk("MOSB", sky)});
    auto r = wmo_root_load(bytes);
    ASSERT_TRUE(r) << fmt::format("{:#}", r.error());
    ASSERT_EQ(r->doodad_defs.size(), 2u);
    EXPECT_EQ(r->doodad_defs[0].name, "Tree.m2");  // top byte of the offset word ignored
    EXPECT_EQ(r->doodad_defs[1].name, "");          // offset outside MODN
    EXPECT_EQ(r->doodad_defs[0].colour, (std::array<uint8_t, 4>{30, 20, 10, 40}));
    EXPECT_EQ(r->doodad_defs[0].scale, 1.5f);
    EXPECT_EQ(r->doodad_sets, (std::vector<std::pair<uint32_t, uint32_t>>{{3, 4}}));
    ASSERT_EQ(r->group_infos.size(), 3u);
    EXPECT_FALSE(r->group_infos[0].interior);
    EXPECT_TRUE(r->group_infos[1].interior);
    EXPECT_TRUE(r->group_infos[2].flag_40000);
    EXPECT_EQ(r->portal_vertices.size(), 2u);
    ASSERT_EQ(r->portals.size(), 1u);
    EXPECT_EQ(r->portals[0].vertex_count, 4);
    EXPECT_EQ(static_cast<int16_t>(r->portal_refs[0].side), -1);
    EXPECT_EQ(r->fogs.size(), 1u);
    EXPECT_EQ(r->fogs[0][11], 11u);
    EXPECT_EQ(r->skybox, "Sky.m2");
    EXPECT_EQ(r->root.group_count, 3u);

    const auto parsed = wmo::wmo_parse(bytes);
    ASSERT_TRUE(parsed);
    const auto colours = wmo_root_material_colours(*parsed);
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0], (std::array<float, 3>{1.0f, 128 / 255.0f, 0.0f}));
    EXPECT_EQ(wmo_root_material_words(*parsed), std::vector<uint32_t>{77});

    const auto group = join_chunks({chunk("MVER", std::vector<uint8_t>(4, 0)), mogp({}, 0)});
    auto not_root = wmo_root_load(group);
    ASSERT_FALSE(not_root);
    EXPECT_EQ(fmt::format("{}", not_root.error()), "not a WMO root file");
    EXPECT_TRUE(wmo_root_material_colours(*wmo::wmo_parse(group)).empty());
    const auto nul_sky = join_chunks({chunk("MOHD", wmo_mohd(0)), chunk("MOSB", std::vector<uint8_t>(4, 0))});
    EXPECT_FALSE(wmo_root_load(nul_sky)->skybox);
}

std::vector<uint8_t> movt(int n) {
    ByteWriter w;
    for (int i = 0; i < n; ++i) w.f32(static_cast<float>(i)).f32(0).f32(0);
    return chunk("MOVT", w.data());
}

TEST(WmoGroup, ReferencesAndInteriorMesh) {
    ByteWriter mocv, movi, mopy;
    for (int i = 0; i < 4; ++i) mocv.u8(10).u8(20).u8(30).u8(255);
    for (uint16_t v : {0, 1, 2, 1, 2, 3, 0, 2, 3}) movi.u16(v);
    mopy.u8(0x20).u8(5).u8(0x80).u8(6);  // the third triangle has no material info
    const auto group = join_chunks({chunk("MVER", std::vector<uint8_t>(4, 0)),
                                    mogp({movt(4), chunk("MOCV", mocv.data()), chunk("MOVI", movi.data()),
                                          chunk("MOPY", mopy.data()), chunk("MOLR", std::vector<uint8_t>{1, 0, 2, 0}),
                                          chunk("MODR", std::vector<uint8_t>(7, 1))},
                                         0)});
    EXPECT_EQ(wmo_group_light_refs(group), (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(wmo_group_doodad_refs(group).size(), 3u);
    const auto mesh = wmo_group_interior_mesh(group);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->triangle_flags, (std::vector<uint8_t>{0x20, 0}));
    EXPECT_EQ(mesh->triangle_materials, (std::vector<uint8_t>{5, 255}));
    EXPECT_EQ(mesh->colours[0], (std::array<uint8_t, 3>{30, 20, 10}));

    const auto short_colours = join_chunks({mogp({movt(4), chunk("MOCV", std::vector<uint8_t>(12, 0))}, 0)});
    EXPECT_FALSE(wmo_group_interior_mesh(short_colours));
    const auto exterior = join_chunks({mogp({movt(4), chunk("MOCV", mocv.data())}, 0x8)});
    EXPECT_FALSE(wmo_group_interior_mesh(exterior));
}

std::vector<uint8_t> liquid_group(uint32_t xv, uint32_t yv, uint32_t xt, uint32_t yt,
                                  std::vector<float> heights, std::vector<uint8_t> flags,
                                  uint32_t type) {
    ByteWriter l;
    l.u32(xv).u32(yv).u32(xt).u32(yt).f32(100).f32(200).f32(5).u16(9);
    for (float h : heights) l.u8(51).zeros(3).f32(h);
    l.bytes(flags);
    return join_chunks({mogp({chunk("MLIQ", l.data())}, 0, type)});
}

TEST(WmoGroup, LiquidSurface) {
    const std::vector<float> nine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto m = wmo_group_liquid(liquid_group(3, 3, 2, 2, nine, {0x0F, 0x84, 0x0F, 0x0F}, 15));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->indices, (std::vector<uint32_t>{1, 4, 5, 1, 5, 2}));
    EXPECT_EQ(m->tile_drawn, (std::vector<uint8_t>{0, 1, 0, 0}));
    EXPECT_EQ(m->tile_bit7, (std::vector<uint8_t>{0, 1, 0, 0}));
    EXPECT_EQ(m->liquid_type, 4);
    EXPECT_EQ(m->liquid_class, 0);
    EXPECT_EQ(m->positions[0][2], 2.0f);  // an unused vertex takes the floor height
    EXPECT_EQ(m->positions[4][2], 5.0f);
    EXPECT_FLOAT_EQ(m->positions[4][0], 100 + kWmoLiquidCell);
    EXPECT_FLOAT_EQ(m->uvs[0][0], 100 / kWmoLiquidCell);
    EXPECT_FLOAT_EQ(m->depths[0], 0.2f);
    EXPECT_EQ(m->material, 9);

    EXPECT_FALSE(wmo_group_liquid(liquid_group(3, 3, 3, 2, nine, std::vector<uint8_t>(6, 0), 15)));
    EXPECT_FALSE(wmo_group_liquid(liquid_group(3, 3, 2, 2, nine, {0xF, 0xF, 0xF, 0xF}, 15)));
    EXPECT_FALSE(wmo_group_liquid(liquid_group(3, 3, 2, 2, nine, {0, 0, 0, 0}, 5)));
    auto magma = wmo_group_liquid(liquid_group(3, 3, 2, 2, nine, {0x0F, 0x43, 0, 0}, 15));
    ASSERT_TRUE(magma);
    EXPECT_EQ(magma->liquid_type, 3);
    EXPECT_EQ(magma->liquid_class, 4);
    EXPECT_EQ(magma->depths[4], 0.0f);

    const float inf = std::numeric_limits<float>::infinity();
    auto base = wmo_group_liquid(liquid_group(2, 2, 1, 1, {inf, NAN, inf, inf}, {0}, 0));
    ASSERT_TRUE(base);
    EXPECT_EQ(base->positions[1][2], 5.0f);  // no finite height: the base z
}

}  // namespace
}  // namespace korvath::formats
