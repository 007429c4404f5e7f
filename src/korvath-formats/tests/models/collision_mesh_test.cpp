#include "korvath/formats/models/collision_mesh.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::chunk;
using testing::M2Writer;

std::vector<uint8_t> hull(int vertices, std::vector<uint16_t> indices) {
    M2Writer w;
    ByteWriter v, t;
    for (int i = 0; i < vertices; ++i) v.f32(static_cast<float>(i)).f32(0).f32(0);
    for (uint16_t i : indices) t.u16(i);
    w.array(0xF4, static_cast<uint32_t>(vertices), v.data());
    w.array(0xEC, static_cast<uint32_t>(indices.size()), t.data());
    return w.bytes();
}

TEST(CollisionMesh, M2HullsAndTheirFaults) {
    ScopedOverrideTable overrides;
    auto ok = m2_collision_mesh(hull(3, {0, 1, 2}));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->vertices.size(), 3u);
    EXPECT_EQ(ok->indices, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_TRUE(m2_collision_mesh(hull(3, {0, 1, 2, 0}))->indices.empty());
    EXPECT_TRUE(m2_collision_mesh(hull(7, {0, 1, 7}))->vertices.empty());
    EXPECT_TRUE(m2_collision_mesh(hull(3, {}))->vertices.empty());
    auto bad = m2_collision_mesh(std::vector<uint8_t>(10, 0));
    ASSERT_FALSE(bad);
    EXPECT_EQ(fmt::format("{}", bad.error()), "parsing M2 hull: not an MD20 model");
}

std::vector<uint8_t> group(std::vector<uint8_t> flags, std::vector<uint16_t> indices, int vertices) {
    ByteWriter head, movt, movi, mopy;
    head.zeros(8).u32(0).zeros(56);
    for (int i = 0; i < vertices; ++i) movt.f32(static_cast<float>(i)).f32(0).f32(0);
    for (uint16_t i : indices) movi.u16(i);
    for (uint8_t f : flags) mopy.u8(f).u8(0);
    head.bytes(chunk("MOVT", movt.data())).bytes(chunk("MOVI", movi.data())).bytes(chunk("MOPY", mopy.data()));
    return chunk("MOGP", head.data());
}

TEST(CollisionMesh, GroupFiltersShareVerticesAndDropBrokenTriangles) {
    ScopedOverrideTable overrides;
    // Flags 0, 0x04, 0x06; the fourth triangle names vertex 9 of 4.
    const auto g = group({0x00, 0x04, 0x06, 0x00, 0x00}, {0, 1, 2, 0, 2, 3, 1, 2, 3, 0, 9, 1, 1, 2, 3}, 4);
    CollisionMesh walk, no_bit2, bit4;
    wmo_group_collect_walkable(g, walk);
    wmo_group_collect_no_bit2(g, no_bit2);
    wmo_group_collect_bit4_only(g, bit4);
    EXPECT_EQ(walk.indices, (std::vector<uint32_t>{0, 1, 2, 1, 2, 3}));  // broken one dropped whole
    EXPECT_EQ(walk.vertices.size(), 4u);                                 // shared within the group
    EXPECT_EQ(no_bit2.indices.size(), 9u);
    EXPECT_EQ(bit4.indices, (std::vector<uint32_t>{0, 1, 2}));
    wmo_group_collect_walkable(g, walk);  // another group adds its vertices again
    EXPECT_EQ(walk.vertices.size(), 8u);
}

TEST(CollisionMesh, LoadsByPath) {
    ScopedOverrideTable overrides;
    ByteWriter mohd;
    mohd.u32(0).u32(3).zeros(56);
    const auto root = chunk("MOHD", mohd.data());
    const auto g = group({0}, {0, 1, 2}, 3);
    test::GameDataFixture fx({{"world\\wmo\\keep.wmo", root},
                              {"world\\wmo\\keep_000.wmo", g},
                              {"world\\wmo\\keep_002.wmo", g},
                              {"doodad.m2", hull(3, {0, 1, 2})},
                              {"broken.m2", std::vector<uint8_t>(8, 0)},
                              {"group.wmo", g}});
    auto mesh = wmo_collision_mesh_load(fx.data, "World\\WMO\\Keep.WMO");
    ASSERT_TRUE(mesh) << fmt::format("{:#}", mesh.error());
    EXPECT_EQ(mesh->indices.size(), 6u);  // groups 0 and 2; group 1 is missing
    auto not_root = wmo_collision_mesh_load(fx.data, "group.wmo");
    ASSERT_FALSE(not_root);
    EXPECT_EQ(fmt::format("{}", not_root.error()), "group.wmo is not a WMO root file");
    EXPECT_EQ(fmt::format("{}", wmo_collision_mesh_load(fx.data, "None").error()), "reading WMO none");
    EXPECT_EQ(m2_collision_mesh_load(fx.data, "doodad.m2")->indices.size(), 3u);
    auto broken = m2_collision_mesh_load(fx.data, "broken.m2");
    ASSERT_FALSE(broken);
    EXPECT_EQ(fmt::format("{:#}", broken.error()), "parsing M2 broken.m2: parsing M2 hull: not an MD20 model");
}

}  // namespace
}  // namespace korvath::formats
