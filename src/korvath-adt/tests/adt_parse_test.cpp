#include <gtest/gtest.h>

#include "korvath/adt/adt.hpp"
#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"

namespace korvath::adt {
namespace {

using testing::ByteWriter;
using testing::chunk;
using testing::join_chunks;
using testing::mcnk;
using testing::McnkSpec;

std::vector<uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }

TEST(AdtParse, ToleratesShortAndClampedInput) {
    EXPECT_TRUE(adt_parse(std::vector<uint8_t>(7, 0xFF))->chunks.empty());
    // A chunk whose size runs past the end: read with the bytes that are there.
    auto cut = chunk("MTEX", bytes_of(std::string_view("a.blp\0b.blp", 11)), 1000);
    auto f = adt_parse(cut);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->textures, (std::vector<std::string>{"a.blp", "b.blp"}));
    // Absurd sizes in every chunk kind never allocate by the size field.
    for (auto name : {"MTEX", "MMDX", "MMID", "MWMO", "MWID", "MDDF", "MODF"})
        EXPECT_TRUE(adt_parse(chunk(name, std::vector<uint8_t>(40, 1), 0xFFFFFFFF))) << name;
}

TEST(AdtParse, McnkShorterThanItsHeaderFails) {
    auto r = adt_parse(join_chunks({chunk("MVER", std::vector<uint8_t>{18, 0, 0, 0}),
                                    chunk("MCNK", std::vector<uint8_t>(127, 0))}));
    ASSERT_FALSE(r);
    EXPECT_EQ(fmt::format("{}", r.error()), "truncated ADT: MCNK header");
    EXPECT_TRUE(r.error().is(ErrorKind{kAdtError, kAdtTruncated}));
    // The MCNK size says 128 but the file ends sooner: the clamped data is short too.
    auto clamped = chunk("MCNK", std::vector<uint8_t>(100, 0), 128);
    EXPECT_FALSE(adt_parse(clamped));
}

TEST(AdtParse, NameListsPlacementsAndOrderIndependentResolution) {
    auto doodads = testing::name_block({"tree.m2", "rock.m2"});
    ByteWriter mmid;
    mmid.u32(doodads.offsets[1]).u32(1000).u32(doodads.offsets[0]);
    ByteWriter mddf;
    mddf.u32(1).u32(77).f32(100).f32(50).f32(200).f32(1).f32(2).f32(3).u16(1024).u16(4);
    mddf.zeros(10);  // a partial record is not read
    ByteWriter modf;
    modf.u32(0).u32(5).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).zeros(24).u16(8).u16(2).u16(3).u16(0);
    // The MMID comes before its name block; a name without a terminating NUL runs to the end.
    auto file = join_chunks({chunk("MTEX", bytes_of(std::string_view("a\0\0b\0", 5))),
                             chunk("MMID", mmid.data()), chunk("MMDX", doodads.block),
                             chunk("MWMO", bytes_of("castle.wmo")), chunk("MWID", std::vector<uint8_t>{0, 0, 0, 0}),
                             chunk("MDDF", mddf.data()), chunk("MODF", modf.data())});
    auto f = adt_parse(file);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->textures, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(f->doodad_names, (std::vector<std::string>{"rock.m2", "", "tree.m2"}));
    EXPECT_EQ(f->wmo_names, (std::vector<std::string>{"castle.wmo"}));
    ASSERT_EQ(f->doodads.size(), 1u);
    EXPECT_EQ(f->doodads[0].unique_id, 77u);
    EXPECT_EQ(f->doodads[0].scale, 1024);
    EXPECT_EQ(f->doodads[0].flags, 4);
    ASSERT_EQ(f->wmos.size(), 1u);
    EXPECT_EQ(f->wmos[0].flags, 8);
    EXPECT_EQ(f->wmos[0].doodad_set, 2);
    EXPECT_EQ(f->wmos[0].name_set, 3);
    EXPECT_EQ(f->wmos[0].rotation[2], 6);
}

TEST(AdtNameAt, InvalidUtf8IsReplaced) {
    const std::vector<uint8_t> block = {'a', 0xE9, 'b', 0, 0xE2, 0x82, 'c', 0};
    EXPECT_EQ(adt_name_at(block, 0), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(adt_name_at(block, 4), "\xEF\xBF\xBD" "c");  // a cut sequence: one replacement
    EXPECT_EQ(adt_name_at(block, 8), "");
    EXPECT_EQ(adt_name_at(block, 99), "");
}

TEST(AdtParse, McnkSubChunksInBothOffsetForms) {
    for (bool from_data : {false, true}) {
        McnkSpec s;
        s.offsets_from_data = from_data;
        s.flags = 0x0C;  // two liquid kinds
        s.index_x = 3;
        s.index_y = 4;
        s.area_id = 12;
        s.holes = 0x8001;
        s.position = {1, 2, 3};
        s.heights = std::vector<float>(150, 2.5f);
        s.normals = std::vector<std::array<int8_t, 3>>(145, {127, 0, -127});
        s.layers = std::vector<testing::McnkLayerSpec>{{0, 0, 0, 7}, {1, 0x200, 0, 8}};
        s.alpha = std::vector<uint8_t>{1, 2, 3};
        s.shadow = std::vector<uint8_t>(10, 0xFF);
        auto liquid = testing::mclq_layer(1, 2, {}, {});
        liquid.resize(804 + 720);  // a second layer of exactly 720 bytes
        s.liquid = liquid;
        auto f = adt_parse(mcnk(s));
        ASSERT_TRUE(f);
        ASSERT_EQ(f->chunks.size(), 1u);
        const AdtChunk& c = f->chunks[0];
        EXPECT_EQ(c.index_y, 4u);
        EXPECT_EQ(c.area_id, 12u);
        EXPECT_EQ(c.holes, 0x8001);
        EXPECT_EQ(c.position[2], 3);
        ASSERT_TRUE(c.heights) << from_data;
        EXPECT_EQ(c.heights->size(), 145u);
        ASSERT_TRUE(c.normals);
        EXPECT_EQ((*c.normals)[0][2], 0x81);
        ASSERT_TRUE(c.layers);
        EXPECT_EQ((*c.layers)[1].ground_effect, 8u);
        EXPECT_EQ(c.alpha, (std::vector<uint8_t>{1, 2, 3}));
        ASSERT_TRUE(c.shadow);
        EXPECT_EQ((*c.shadow)[9], 0xFF);
        EXPECT_EQ((*c.shadow)[10], 0);
        EXPECT_EQ(c.liquids.size(), 2u);
        EXPECT_FLOAT_EQ(c.liquids[0].height_max, 2);
    }
}

TEST(AdtParse, SubChunkEdgeCases) {
    McnkSpec bare;
    auto f = adt_parse(mcnk(bare));
    ASSERT_TRUE(f);
    const AdtChunk& c = f->chunks[0];
    EXPECT_FALSE(c.heights || c.normals || c.layers || c.alpha || c.shadow);
    EXPECT_TRUE(c.liquids.empty());

    McnkSpec short_heights;
    short_heights.heights = std::vector<float>(25, 1);
    short_heights.normals = std::vector<std::array<int8_t, 3>>(100, {0, 0, 127});
    auto liquid = testing::mclq_layer(1, 2, {}, {});
    liquid.resize(720);  // no liquid flags: still one layer
    short_heights.liquid = liquid;
    auto g = adt_parse(mcnk(short_heights));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->chunks[0].heights->size(), 25u);
    EXPECT_EQ(g->chunks[0].normals->size(), 100u);
    EXPECT_EQ(g->chunks[0].liquids.size(), 1u);

    // An MCVT with a size field of 0 is absent; a sub-chunk offset that points at other
    // bytes is absent.
    McnkSpec zero;
    zero.heights = std::vector<float>{};
    EXPECT_FALSE(adt_parse(mcnk(zero))->chunks[0].heights);
    auto wrong = mcnk(short_heights);
    wrong[8 + 0x14] += 4;  // the MCVT offset now lands inside the sub-chunk
    EXPECT_FALSE(adt_parse(wrong)->chunks[0].heights);
    auto far = mcnk(short_heights);
    far[8 + 0x14 + 3] = 0xFF;  // offset past the end
    EXPECT_FALSE(adt_parse(far)->chunks[0].heights);
}

AdtChunk alpha_chunk(std::vector<AdtLayer> layers, std::vector<uint8_t> alpha) {
    AdtChunk c;
    c.layers = std::move(layers);
    c.alpha = std::move(alpha);
    return c;
}

TEST(CombinedAlpha, FourBitBigAndRunLengthMaps) {
    AdtChunk one = alpha_chunk({{}}, {1, 2, 3});
    auto img = combined_alpha(one, false, true);
    ASSERT_EQ(img.size(), 16384u);
    for (size_t i = 0; i < 4096; ++i) ASSERT_EQ(img[4 * i + 3], 255);

    std::vector<uint8_t> four(2048, 0);
    four[0] = 0x1F;
    four[5] = 0xA0;  // texels 10 (0) and 11 (10 * 17)
    std::vector<uint8_t> rle = {0x85, 0x40, 0x02, 0x10, 0x20};
    std::vector<uint8_t> alpha = four;
    alpha.insert(alpha.end(), rle.begin(), rle.end());
    AdtChunk c = alpha_chunk({{}, {0, 0, 0, 0}, {0, 0x200, 2048, 0}, {0, 0, 4000, 0}}, alpha);
    img = combined_alpha(c, false, false);
    EXPECT_EQ(img[0], 255);
    EXPECT_EQ(img[4], 17);
    EXPECT_EQ(img[4 * 11], 170);
    const uint8_t expect_rle[] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x10, 0x20, 0};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(img[4 * i + 1], expect_rle[i]) << i;
    // The third map does not fit: its channel is untouched; channel 3 keeps 255.
    EXPECT_EQ(img[2], 0);
    EXPECT_EQ(img[3], 255);

    std::vector<uint8_t> big(4096);
    for (size_t i = 0; i < 4096; ++i) big[i] = static_cast<uint8_t>(i % 64 + i / 64);
    AdtChunk b = alpha_chunk({{}, {}}, big);
    auto fixed = combined_alpha(b, true, true);
    auto texel = [&](size_t row, size_t col) { return fixed[(row * 64 + col) * 4]; };
    EXPECT_EQ(texel(10, 63), texel(10, 62));
    EXPECT_EQ(texel(63, 5), texel(62, 5));
    EXPECT_EQ(texel(63, 63), texel(63, 62));
    EXPECT_EQ(texel(3, 4), 7);
    // A compressed map whose offset is past the end: zeros.
    AdtChunk past = alpha_chunk({{}, {0, 0x200, 99999, 0}}, {0x85, 1});
    EXPECT_EQ(combined_alpha(past, false, false)[0], 0);
}

}  // namespace
}  // namespace korvath::adt

namespace korvath::adt {
namespace {

TEST(AdtParse, EveryPrefixOfATile) {
    McnkSpec s;
    s.heights = std::vector<float>(145, 1);
    s.normals = std::vector<std::array<int8_t, 3>>(145, {0, 0, 127});
    s.layers = std::vector<testing::McnkLayerSpec>{{0, 0, 0, 0}, {0, 0x200, 0, 0}};
    s.alpha = std::vector<uint8_t>{0x85, 1, 0x02, 3, 4};
    s.shadow = std::vector<uint8_t>(512, 1);
    s.liquid = testing::mclq_layer(0, 1, {}, {});
    auto names = testing::name_block({"a.m2"});
    const auto tile = join_chunks({chunk("MTEX", bytes_of(std::string_view("t.blp\0", 6))), chunk("MMDX", names.block),
                                   chunk("MMID", std::vector<uint8_t>(4, 0)), chunk("MDDF", std::vector<uint8_t>(36, 0)),
                                   mcnk(s)});
    for (size_t n = 0; n <= tile.size(); ++n) {
        auto f = adt_parse(std::span<const uint8_t>(tile.data(), n));
        if (!f) {
            EXPECT_EQ(fmt::format("{}", f.error()), "truncated ADT: MCNK header") << n;
            continue;
        }
        for (const auto& c : f->chunks) (void)combined_alpha(c, false, true);
    }
}

}  // namespace
}  // namespace korvath::adt
