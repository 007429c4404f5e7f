#include <gtest/gtest.h>

#include "korvath/m2/ribbon.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_ribbons.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::m2 {
namespace {

using testing::ByteWriter;
using testing::M2Writer;

using testing::m2_ribbon_model;
using testing::m2_ribbon_record;
using testing::m2_sequence_record;
using RibbonSpec = testing::M2RibbonSpec;

TEST(M2Ribbons, ReadsEmittersWithFirstSequenceTracks) {
    auto ribbons = m2_read_ribbons(m2_ribbon_model({{0, 0, 0.1f, 0, {}}, {1, 1, 2, 3, {}}, {9, 7, 2, 3, {}}}));
    ASSERT_EQ(ribbons.size(), 3u);
    const M2Ribbon& a = ribbons[0];
    EXPECT_EQ(a.texture, "r.blp");
    EXPECT_TRUE(a.has_material);
    EXPECT_EQ(a.blend, 2);
    EXPECT_EQ(a.blend_code, 1);
    EXPECT_EQ(a.bone, 5);
    EXPECT_EQ(a.position, (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(a.edge_lifetime, 0.25f);
    EXPECT_EQ(a.texture_rows, 1);
    EXPECT_EQ(a.texture_cols, 1);
    EXPECT_EQ(a.texture_slot, 3);
    EXPECT_FLOAT_EQ(a.gravity, -1);
    // Colour: the default key; alpha keys 0, 100, 300, 500 cut to 100..300: (0, 1.0), (200, 0).
    ASSERT_EQ(a.color.keys.size(), 1u);
    EXPECT_EQ(a.color.keys[0].value, (Vec3{1, 1, 1}));
    ASSERT_EQ(a.alpha.keys.size(), 2u);
    EXPECT_EQ(a.alpha.keys[0].time, 0u);
    EXPECT_FLOAT_EQ(a.alpha.keys[0].value, 1.0f);
    EXPECT_EQ(a.alpha.keys[1].time, 200u);
    EXPECT_FLOAT_EQ(a.alpha.keys[1].value, 0.0f);
    EXPECT_FLOAT_EQ(a.height_above.keys[0].value, 4);
    EXPECT_FALSE(a.visibility);

    EXPECT_FALSE(ribbons[1].texture);  // a creature skin has no name
    EXPECT_EQ(ribbons[1].blend_code, 3);
    EXPECT_FALSE(ribbons[2].texture);
    EXPECT_FALSE(ribbons[2].has_material);
    EXPECT_EQ(ribbons[2].blend_code, 0);
}

TEST(M2Ribbons, CountLimits) {
    EXPECT_TRUE(m2_read_ribbons(m2_ribbon_model({})).empty());
    EXPECT_TRUE(m2_read_ribbons(m2_ribbon_model({{}}, 257)).empty());
    EXPECT_TRUE(m2_read_ribbons(m2_ribbon_model({{}}, 2)).empty());  // the second record is not there
    std::vector<RibbonSpec> many(256);
    EXPECT_EQ(m2_read_ribbons(m2_ribbon_model(many)).size(), 256u);
    EXPECT_TRUE(m2_read_ribbons(std::vector<uint8_t>(315, 0)).empty());
}

TEST(M2Ribbons, VisibilityPerSequence) {
    // One ribbon whose visibility keys are (0, 1), (500, 0), (1000, 1).
    M2Writer w;
    ByteWriter seqs;
    seqs.bytes(m2_sequence_record(7, 200, 1200)).bytes(m2_sequence_record(7, 0, 50)).bytes(m2_sequence_record(9, 0, 100));
    w.array(0x1C, 3, seqs.data());
    auto vis = w.track(0, 0xFFFF, {}, {0, 500, 1000}, std::vector<uint8_t>{1, 0, 1});
    RibbonSpec spec;
    spec.visibility = vis;
    auto rec = m2_ribbon_record(w, spec);
    w.array(0x134, 1, rec);
    auto ribbons = m2_read_ribbons(w.bytes());
    ASSERT_EQ(ribbons.size(), 1u);
    ASSERT_TRUE(ribbons[0].visibility);
    const auto& map = *ribbons[0].visibility;
    ASSERT_EQ(map.size(), 2u);
    const auto& seven = map.at(7);
    ASSERT_EQ(seven.size(), 3u);
    EXPECT_FLOAT_EQ(seven[1].first, 0.3f);
    EXPECT_EQ(seven[1].second, 0);
    EXPECT_FLOAT_EQ(seven[2].first, 0.8f);
    EXPECT_EQ(map.at(9), (std::vector<std::pair<float, uint8_t>>{{0.0f, 1}}));

    // A global visibility track, or keys that never hide: no map.
    M2Writer g;
    g.array(0x1C, 1, m2_sequence_record(7, 0, 100));
    RibbonSpec global;
    global.visibility = g.track(0, 0, {}, {0, 50}, std::vector<uint8_t>{1, 0});
    RibbonSpec shown;
    shown.visibility = g.track(0, 0xFFFF, {}, {0, 50}, std::vector<uint8_t>{1, 2});
    ByteWriter both;
    both.bytes(m2_ribbon_record(g, global)).bytes(m2_ribbon_record(g, shown));
    g.array(0x134, 2, both.data());
    auto r = m2_read_ribbons(g.bytes());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FALSE(r[0].visibility);
    EXPECT_FALSE(r[1].visibility);
}

TEST(M2FirstSequence, ClipsKeysToTheWindow) {
    M2Writer w;
    auto h = w.track_f32({0, 200, 400}, {1, 2, 3});
    const uint32_t at = w.blob(h);
    auto bytes = w.bytes();
    auto cut = m2_track_first_sequence_f32(bytes, at, 9, 100, 300);
    ASSERT_EQ(cut.keys.size(), 3u);
    EXPECT_EQ(cut.keys[0].time, 0u);
    EXPECT_EQ(cut.keys[1].time, 100u);
    EXPECT_EQ(cut.keys[2].time, 200u);
    EXPECT_FLOAT_EQ(cut.keys[2].value, 3);
    EXPECT_EQ(m2_track_first_sequence_f32(bytes, at, 9, 0, 0xFFFFFFFF).keys.size(), 3u);
    auto fallback = m2_track_first_sequence_f32(bytes, bytes.size() - 10, 9, 0, 10);
    ASSERT_EQ(fallback.keys.size(), 1u);
    EXPECT_FLOAT_EQ(fallback.keys[0].value, 9);
    EXPECT_EQ(m2_first_sequence_range(std::vector<uint8_t>(36, 0)), (std::pair<uint32_t, uint32_t>{0, 0xFFFFFFFF}));
}

TEST(M2TextureNames, DecodedAndTrimmed) {
    std::vector<M2Texture> t(3);
    t[0].name = std::string("a\xE9", 2);
    t[1].name = std::string("\0\0", 2);
    t[2].name = "x.blp";
    auto names = m2_texture_names(t);
    EXPECT_EQ(names[0], "a\xEF\xBF\xBD");
    EXPECT_FALSE(names[1]);
    EXPECT_EQ(names[2], "x.blp");
}

}  // namespace
}  // namespace korvath::m2
