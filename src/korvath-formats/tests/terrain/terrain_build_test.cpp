#include <gtest/gtest.h>

#include "korvath/formats/terrain/terrain.hpp"
#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::chunk;
using testing::mcnk;
using testing::McnkSpec;

using testing::join_chunks;

// A chunk at the corner of tile (0, 0) plus offsets, flat at height `h`.
McnkSpec flat_chunk(uint32_t ix, uint32_t iy, float h = 10) {
    McnkSpec s;
    s.index_x = ix;
    s.index_y = iy;
    s.position = {17066.666f - 33.333332f * static_cast<float>(iy), 17066.666f - 33.333332f * static_cast<float>(ix), 100};
    s.heights = std::vector<float>(145, h);
    return s;
}

std::vector<uint8_t> textures() {
    const char names[] = "base.blp\0grass.blp\0";
    return chunk("MTEX", std::vector<uint8_t>(names, names + sizeof(names) - 1));
}

TEST(TerrainBuild, ChunkMeshGeometry) {
    McnkSpec s = flat_chunk(0, 0);
    s.holes = 0x0001;
    s.flags = 0x2;
    s.area_id = 9;
    s.normals = std::vector<std::array<int8_t, 3>>(145, {0, 127, -127});
    s.detail_layers[0] = 0b11100100;  // cells 0..3 hold 0, 1, 2, 3
    s.doodad_mask[0] = 0b101;
    auto t = adt_terrain_build(mcnk(s));
    ASSERT_TRUE(t) << fmt::format("{:#}", t.error());
    ASSERT_EQ(t->chunks.size(), 1u);
    const TerrainChunkMesh& c = t->chunks[0];
    ASSERT_EQ(c.positions.size(), 145u);
    EXPECT_EQ(c.indices.size(), 720u);  // four quads (48 indices) removed by hole bit 0
    EXPECT_FLOAT_EQ(c.positions[0][2], 110);
    EXPECT_FLOAT_EQ(c.positions[9][0], 17066.666f - 2.0833333f);  // first inner vertex
    EXPECT_EQ(c.uvs[9], (std::array<float, 2>{0.0625f, 0.0625f}));
    EXPECT_EQ(c.uvs[17], (std::array<float, 2>{0, 0.125f}));
    ASSERT_EQ(c.normals.size(), 145u);
    EXPECT_FLOAT_EQ(c.normals[0][1], 1);
    EXPECT_FLOAT_EQ(c.normals[0][2], -1);
    EXPECT_TRUE(c.impassable);
    EXPECT_EQ(c.area_id, 9u);
    EXPECT_EQ((std::array<uint8_t, 4>{c.detail_layers[0], c.detail_layers[1], c.detail_layers[2], c.detail_layers[3]}),
              (std::array<uint8_t, 4>{0, 1, 2, 3}));
    EXPECT_EQ(c.doodad_mask[0], 1);
    EXPECT_EQ(c.doodad_mask[1], 0);
    EXPECT_EQ(c.doodad_mask[2], 1);
    // The first quad of the first row without the hole: quad (0, 2).
    EXPECT_EQ((std::vector<uint32_t>(c.indices.begin(), c.indices.begin() + 6)),
              (std::vector<uint32_t>{11, 2, 19, 11, 19, 20}));

    s.holes = 0xFFFF;
    EXPECT_TRUE(adt_terrain_build(mcnk(s))->chunks[0].indices.empty());
}

TEST(TerrainBuild, ChunksWithoutUsableHeightsAreLeftOut) {
    McnkSpec none;
    auto r = adt_terrain_build(mcnk(none));
    ASSERT_FALSE(r);
    EXPECT_EQ(fmt::format("{}", r.error()), "ADT produced no terrain chunks (no MCVT height data?)");
    McnkSpec short_heights = flat_chunk(0, 0);
    short_heights.heights->resize(144);
    McnkSpec few_normals = flat_chunk(0, 1);
    few_normals.normals = std::vector<std::array<int8_t, 3>>(100, {0, 0, 127});
    auto t = adt_terrain_build(join_chunks({mcnk(short_heights), mcnk(few_normals)}));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->chunks.size(), 1u);
    EXPECT_TRUE(t->chunks[0].normals.empty());

    auto bad = adt_terrain_build(chunk("MCNK", std::vector<uint8_t>(50, 0)));
    ASSERT_FALSE(bad);
    EXPECT_EQ(fmt::format("{:#}", bad.error()), "parsing ADT: truncated ADT: MCNK header");
}

TEST(TerrainBuild, LayersAlphaAndShadow) {
    McnkSpec one = flat_chunk(0, 0);
    one.layers = std::vector<testing::McnkLayerSpec>{{1, 0, 0, 5}};
    one.alpha = std::vector<uint8_t>(2048, 0x11);
    McnkSpec skipped = flat_chunk(0, 1);
    // The second record names no texture: left out of the lists, yet the alpha image fills
    // channels by record position.
    skipped.layers = std::vector<testing::McnkLayerSpec>{{0, 0, 0, 1}, {7, 0, 0, 2}, {1, 0, 2048, 3}};
    std::vector<uint8_t> alpha(4096, 0);
    alpha[0] = 0x0F;
    alpha[2048] = 0xF0;
    skipped.alpha = alpha;
    skipped.shadow = std::vector<uint8_t>(512, 0);
    (*skipped.shadow)[0] = 0x01;
    McnkSpec bare = flat_chunk(0, 2);
    auto t = adt_terrain_build(join_chunks({textures(), mcnk(one), mcnk(skipped), mcnk(bare)}));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->chunks.size(), 3u);
    EXPECT_EQ(t->chunks[0].base_texture, "grass.blp");
    EXPECT_FALSE(t->chunks[0].alpha);
    EXPECT_EQ(t->chunks[1].layer_textures, (std::vector<std::string>{"base.blp", "grass.blp"}));
    EXPECT_EQ(t->chunks[1].layer_effects, (std::vector<uint32_t>{1, 3}));
    ASSERT_TRUE(t->chunks[1].alpha);
    EXPECT_EQ((*t->chunks[1].alpha)[0], 255);  // channel 0 from record 1
    EXPECT_EQ((*t->chunks[1].alpha)[5], 255);  // texel 1, channel 1 from record 2: high nibble
    ASSERT_TRUE(t->chunks[1].shadow);
    EXPECT_EQ((*t->chunks[1].shadow)[0], 255);
    EXPECT_EQ((*t->chunks[1].shadow)[1], 0);
    EXPECT_FALSE(t->chunks[2].base_texture);
    EXPECT_FALSE(t->chunks[2].shadow);
}

TEST(TerrainBuild, PlacementsInWorldCoordinates) {
    auto names = testing::name_block({"tree.m2"});
    ByteWriter mmid, mddf, modf;
    mmid.u32(0);
    mddf.u32(0).u32(7).f32(100).f32(50).f32(200).f32(1).f32(2).f32(3).u16(1024).u16(0);
    mddf.u32(1).u32(8).zeros(24).u16(512).u16(0);  // name index past the list: dropped
    modf.u32(0).u32(3).f32(100).f32(50).f32(200).zeros(36).u16(0).u16(4).u16(5).u16(0);
    auto t = adt_terrain_build(join_chunks({chunk("MMDX", names.block), chunk("MMID", mmid.data()),
                                            chunk("MDDF", mddf.data()), chunk("MWMO", names.block),
                                            chunk("MWID", mmid.data()), chunk("MODF", modf.data()),
                                            mcnk(flat_chunk(0, 0))}));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->doodads.size(), 1u);
    EXPECT_EQ(t->doodads[0].position, (std::array<float, 3>{16866.666f, 16966.666f, 50}));
    EXPECT_FLOAT_EQ(t->doodads[0].scale, 1);
    EXPECT_EQ(t->doodads[0].name, "tree.m2");
    ASSERT_EQ(t->wmos.size(), 1u);
    EXPECT_EQ(t->wmos[0].doodad_set, 4);
    EXPECT_EQ(t->wmos[0].name_set, 5);
    EXPECT_EQ(t->wmos[0].position[2], 50);
}

TEST(TerrainQueries, HeightShadowEffectAndArea) {
    std::vector<uint8_t> tile;
    for (uint32_t ix = 0; ix < 16; ++ix) {
        for (uint32_t iy = 0; iy < 16; ++iy) {
            McnkSpec s = flat_chunk(iy, ix, static_cast<float>(ix * 16 + iy));
            s.area_id = ix * 16 + iy;
            if (ix == 0 && iy == 1) {
                s.shadow = std::vector<uint8_t>(512, 0xFF);
                s.holes = 0x0001;
                s.layers = std::vector<testing::McnkLayerSpec>{{0, 0, 0, 0xFFFFFFFF}, {0, 0, 0, 42}};
                s.detail_layers.fill(0b01010101);
            }
            auto c = mcnk(s);
            tile.insert(tile.end(), c.begin(), c.end());
        }
    }
    tile = join_chunks({textures(), tile});
    auto t = adt_terrain_build(tile);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->chunks.size(), 256u);
    const auto& chunks = t->chunks;
    // Chunk (row 0, column 1) starts 33.33 yards along -Y.
    const float x = 17066.666f - 20, y = 17066.666f - 33.333332f - 20;
    EXPECT_FLOAT_EQ(*adt_terrain_height_at(chunks, x, y), 101);
    EXPECT_EQ(adt_terrain_shadow_at(chunks, x, y), TerrainShadow::Shaded);
    EXPECT_EQ(adt_terrain_ground_effect_at(chunks, x, y), 42u);
    EXPECT_EQ(adt_terrain_area_id_at(chunks, x, y), 1u);
    // The hole covers the first 2 x 2 quads of that chunk.
    EXPECT_FALSE(adt_terrain_height_at(chunks, 17066.666f - 1, 17066.666f - 33.333332f - 1));
    // A point on the far edge of a chunk lies inside.
    EXPECT_TRUE(terrain_chunk_height_at(chunks[0].positions, chunks[0].indices, 0,
                                        chunks[0].positions[136][0], chunks[0].positions[0][1] - 5));
    // Outside the tile: scanning, nothing.
    EXPECT_FALSE(adt_terrain_height_at(chunks, 17066.666f + 1, 17066.666f - 1));
    EXPECT_EQ(adt_terrain_shadow_at(chunks, 17066.666f + 1, 0), TerrainShadow::NoChunk);
    EXPECT_EQ(adt_terrain_shadow_at(chunks, 17066.666f - 1, 17066.666f - 1), TerrainShadow::Lit);
    EXPECT_FALSE(adt_terrain_area_id_at(chunks, 0, 0));
    EXPECT_FALSE(adt_terrain_ground_effect_at(chunks, 17066.666f - 1, 17066.666f - 1));

    // Fewer than 256 chunks: the first chunk that has a height answers.
    std::vector<TerrainChunkMesh> two(chunks.begin() + 1, chunks.begin() + 3);
    EXPECT_FLOAT_EQ(*adt_terrain_height_at(two, x, y - 20), 102);
}

TEST(TerrainChunkHeight, GeneralIndexListAndEdges) {
    const std::vector<std::array<float, 3>> tri = {{100, 100, 0}, {90, 100, 10}, {100, 90, 20}};
    const std::vector<uint32_t> indices = {0, 1, 9, 0, 1, 2};  // the first triangle is skipped
    EXPECT_FLOAT_EQ(*terrain_chunk_height_at(tri, indices, 0, 95, 100), 5);
    EXPECT_FALSE(terrain_chunk_height_at(tri, indices, 0, 101, 100));
    EXPECT_FALSE(terrain_chunk_height_at({}, {}, 0, 1, 1));
    // u slightly above 1.
    EXPECT_FALSE(terrain_chunk_height_at(tri, indices, 0, 100 - 33.34f, 100));
}

TEST(WmoRootId, ReadsMohdOffset32) {
    ByteWriter mohd;
    mohd.zeros(32).u32(1234);
    EXPECT_EQ(wmo_root_id(join_chunks({chunk("MVER", std::vector<uint8_t>(4, 0)), chunk("MOHD", mohd.data())})), 1234u);
    std::vector<uint8_t> short_mohd(35, 0);
    EXPECT_EQ(wmo_root_id(chunk("MOHD", short_mohd)), 0u);
    EXPECT_EQ(wmo_root_id(chunk("MOGP", mohd.data())), 0u);
    EXPECT_EQ(wmo_root_id(std::vector<uint8_t>(5, 0)), 0u);
}

}  // namespace
}  // namespace korvath::formats
