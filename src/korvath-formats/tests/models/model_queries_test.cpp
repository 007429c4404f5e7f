#include "korvath/formats/models/model_queries.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::M2Writer;

std::vector<uint8_t> model_with_events(std::vector<const char*> ids) {
    M2Writer w;
    ByteWriter bones;
    bones.u32(0xFFFFFFFF).u32(0x18).u16(0xFFFF).u16(0).zeros(84).f32(1).f32(2).f32(3);
    w.array(0x34, 1, bones.data());
    ByteWriter events;
    float z = 0;
    for (const char* id : ids) events.str(id).u32(0).u32(0).f32(0).f32(0).f32(z += 1).zeros(20);
    w.array(276, static_cast<uint32_t>(ids.size()), events.data());
    return w.bytes();
}

TEST(ModelQueries, BonesEventsAndAnchors) {
    const auto bytes = model_with_events({"$WTT", "$CCH", "$WTB", "$WTT"});
    auto bones = model_bones_read(bytes);
    ASSERT_TRUE(bones) << fmt::format("{:#}", bones.error());
    ASSERT_EQ(bones->size(), 1u);
    EXPECT_EQ((*bones)[0].billboard, 0);   // 0x8 wins over 0x10
    EXPECT_EQ((*bones)[0].inherit_a, 2);
    EXPECT_EQ((*bones)[0].parent, -1);
    EXPECT_EQ((*bones)[0].pivot, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(model_events_read(bytes)->size(), 4u);
    EXPECT_EQ(model_event_anchor(bytes)->position[2], 2.0f);
    const auto trail = model_trail_anchors(bytes);
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->first.position[2], 3.0f);
    EXPECT_EQ(trail->second.position[2], 4.0f);  // the later "$WTT"
    EXPECT_FALSE(model_trail_anchors(model_with_events({"$WTT"})));
    EXPECT_FALSE(model_event_anchor(model_with_events({})));

    auto bad = model_anim_lookup_read(std::vector<uint8_t>(4, 0));
    ASSERT_FALSE(bad);
    EXPECT_EQ(fmt::format("{}", bad.error()), "parsing M2: not an MD20 model");
}

TEST(ModelQueries, TextureResolution) {
    m2::M2Texture skin;
    skin.kind = m2::M2TextureKind::CreatureSkin2;
    skin.name = "own.blp";
    const std::vector<std::optional<std::string>> one = {"WolfSkin"};
    const std::vector<std::optional<std::string>> two = {"WolfSkin", "WolfSkinGrey"};
    auto r = model_texture_resolve("Creature\\Wolf", skin, one);
    EXPECT_EQ(r.path, "own.blp");
    EXPECT_EQ(r.creature_skin_slot, 1);
    EXPECT_EQ(model_texture_resolve("Creature\\Wolf", skin, two).path, "Creature\\Wolf\\WolfSkinGrey.blp");
    m2::M2Texture other;
    other.kind = m2::M2TextureKind::Other;
    other.texture_type = 14;
    r = model_texture_resolve("x", other, {});
    EXPECT_TRUE(r.special);
    EXPECT_EQ(r.character_slot, 255);
    other.texture_type = 6;
    EXPECT_EQ(model_texture_resolve("x", other, {}).character_slot, 1);
}

TEST(ModelQueries, FlatMeshes) {
    std::vector<std::array<float, 3>> pos = {{0, 0, 0.5f}, {2, 0, 0.505f}, {0, 1, 0.495f}, {2, 1, 0.5f}};
    const std::vector<std::array<float, 2>> uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const std::vector<std::array<uint16_t, 4>> bones(4, {3, 0, 0, 0});
    const std::vector<std::array<float, 4>> weights(4, {1, 0, 0, 0});
    ModelMeshView mesh{pos, {}, uvs, bones, weights, {}, false};
    auto q = flat_quad_detect_default(mesh);
    ASSERT_TRUE(q);
    EXPECT_FLOAT_EQ(q->height, 0.5f);
    EXPECT_EQ(q->bone, 3);
    EXPECT_EQ(q->positions[1][0], 2.0f);
    pos[1][2] = 0.52f;
    EXPECT_FALSE(flat_quad_detect_default(ModelMeshView{pos, {}, uvs, bones, weights, {}, false}));
    pos[1] = {0, 0, 0.5f};  // two vertices in one corner
    EXPECT_FALSE(flat_quad_detect_default(ModelMeshView{pos, {}, uvs, bones, weights, {}, false}));

    const std::vector<std::array<float, 3>> back(3, {-1, 0, 0});
    EXPECT_TRUE(mesh_flat_facing_negative_x(ModelMeshView{{}, back, {}, {}, {}, {}, true}));
    EXPECT_FALSE(mesh_flat_facing_negative_x(ModelMeshView{{}, back, {}, {}, {}, {}, false}));
    const std::vector<std::array<float, 3>> up = {{-0.0005f, 0, 1}};
    EXPECT_FALSE(mesh_flat_facing_negative_x(ModelMeshView{{}, up, {}, {}, {}, {}, true}));

}

TEST(ModelQueries, FarthestCentreOfTranslucentBatches) {
    // Additive or blended (class 2 and up) batches count; opaque and alpha-keyed ones do not.
    auto batch = [](std::vector<m2::Vec3> positions, bool additive, BlendClass blend) {
        ModelBatch b;
        b.positions = std::move(positions);
        b.additive = additive;
        b.blend_class = blend;
        return b;
    };
    const std::vector<ModelBatch> batches = {batch({{2, 0, 0}, {4, 0, 0}}, true, BlendClass::Opaque),
                                             batch({{10, 0, 0}}, false, BlendClass::AlphaKey),
                                             batch({{0, 0, 2}, {0, 0, 2.5f}}, false, BlendClass::Mod),
                                             batch({}, true, BlendClass::Blend)};
    EXPECT_EQ(batches_farthest_centre(batches), 3.0f);
    EXPECT_EQ(batches_farthest_centre(std::span(batches).subspan(1, 1)), 0.0f);
}

TEST(ModelQueries, KeyTrackPairPick) {
    std::vector<m2::KeyTrackPair> pairs(2);
    EXPECT_EQ(&key_track_pair_pick(pairs, true, 2), &pairs[0]);
    EXPECT_EQ(&key_track_pair_pick(pairs, true, 1), &pairs[1]);
    EXPECT_FALSE(key_track_pair_pick({}, false, 0).a);
}

}  // namespace
}  // namespace korvath::formats
