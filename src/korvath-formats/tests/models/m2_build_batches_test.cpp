#include <gtest/gtest.h>

#include "korvath/formats/models/m2_batches.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/m2/m2_model.hpp"

namespace korvath::formats {
namespace {

using testing::M2Model;
using testing::M2ModelKeys;
using testing::m2_model_bytes;

// A quad of four vertices (two triangles) drawn by one texture unit with one texture.
M2Model quad() {
    M2Model m;
    for (int i = 0; i < 4; ++i) {
        testing::M2ModelVertex v;
        v.position = {float(i & 1), float(i >> 1), 0.5f};
        v.uv = {float(i), 0};
        m.vertices.push_back(v);
    }
    m.vertices[1].weights = {128, 128, 0, 0};
    m.vertices[1].bones = {1, 2, 0, 0};
    m.triangles = {0, 1, 2, 2, 1, 3};
    m.submeshes = {{7, 0, 6}};
    m.units = {{}};
    m.textures = {{0, 1, "Creature\\Wolf\\Wolf.blp"}};
    m.materials = {{0, 0}};
    m.texture_lookup = {0};
    m.texcoord_lookup = {0};
    return m;
}

std::vector<ModelBatch> build(const M2Model& m, std::string_view folder = {}, ReplaceableNames names = {}) {
    auto r = m2_build_batches(m2_model_bytes(m), folder, names);
    EXPECT_TRUE(r) << fmt::format("{:#}", r.error());
    return r ? std::move(*r) : std::vector<ModelBatch>{};
}

TEST(M2BuildBatches, OneRecordPerUnitWithItsOwnVertices) {
    ScopedOverrideTable overrides;
    const auto batches = build(quad());
    ASSERT_EQ(batches.size(), 1u);
    const ModelBatch& b = batches[0];
    EXPECT_EQ(b.positions.size(), 4u);
    EXPECT_EQ(b.indices, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(b.uvs[3], (m2::Vec2{3, 0}));
    EXPECT_EQ(b.joint_weights[1], (std::array<float, 4>{0.5f, 0.5f, 0, 0}));
    EXPECT_EQ(b.joint_indices[1], (std::array<uint16_t, 4>{1, 2, 0, 0}));
    EXPECT_EQ(b.texture, "Creature\\Wolf\\Wolf.blp");
    EXPECT_TRUE(b.wrap_s);
    EXPECT_FALSE(b.wrap_t);
    EXPECT_FALSE(b.env_map);
    EXPECT_FALSE(b.second_texture);
    EXPECT_EQ(b.kind_marker, 1);
    EXPECT_EQ(b.submesh_id, 7);
    EXPECT_EQ(b.wmo_batch_class, 255);
    EXPECT_TRUE(b.colours.empty());  // no colour
    EXPECT_FALSE(b.billboard);
    // Without sequences the clip fields are absent.
    EXPECT_FALSE(b.opacity_clips);
    EXPECT_FALSE(b.colour_clips);
    EXPECT_FALSE(b.texture_translation_clips);
}

TEST(M2BuildBatches, TexturesOfTheUnit) {
    ScopedOverrideTable overrides;
    auto m = quad();
    m.textures.push_back({11, 0, "Skin.blp"});
    m.textures.push_back({6, 0, "Hair.blp"});
    m.textures.push_back({14, 0, ""});

    m.texture_lookup = {1, 2};
    m.texcoord_lookup = {0, 3};
    m.units[0].texture_count = 2;
    const std::optional<std::string> names[] = {"WolfGrey"};
    auto b = build(m, "creature\\wolf", names).at(0);
    EXPECT_EQ(b.texture, "creature\\wolf\\WolfGrey.blp");
    EXPECT_TRUE(b.monster_skin);
    EXPECT_EQ(b.monster_slot, 0);
    ASSERT_TRUE(b.second_texture);
    EXPECT_EQ(b.second_texture->path, "Hair.blp");
    EXPECT_TRUE(b.second_env_map);

    // A missing second texture is present without a path; a nameless type 14 has no path.
    m.texture_lookup = {3, 9};
    b = build(m).at(0);
    EXPECT_FALSE(b.texture);
    EXPECT_TRUE(b.texture_type_14);
    EXPECT_EQ(b.component, 255);
    ASSERT_TRUE(b.second_texture);
    EXPECT_FALSE(b.second_texture->path);
    EXPECT_TRUE(b.second_wrap_s);

    // A combo out of range: no path, wraps on, no component; coordinates out of range: env map.
    m.units[0] = {};
    m.units[0].texture_combo = 5;
    m.units[0].texcoord_combo = 5;
    b = build(m).at(0);
    EXPECT_FALSE(b.texture);
    EXPECT_TRUE(b.wrap_s && b.wrap_t);
    EXPECT_EQ(b.component, 255);
    EXPECT_TRUE(b.env_map);
}

TEST(M2BuildBatches, MaterialClasses) {
    ScopedOverrideTable overrides;
    struct Case {
        uint16_t flags, mode;
        BlendClass blend;
        bool additive;
        FogMode fog;
        uint8_t combiner;
    };
    const Case cases[] = {
        {0x00, 0, BlendClass::Opaque, false, FogMode::Normal, 0},
        {0x00, 1, BlendClass::AlphaKey, false, FogMode::Normal, 1},
        {0x00, 3, BlendClass::Blend, true, FogMode::Additive, 1},
        {0x02, 4, BlendClass::Blend, true, FogMode::Unfogged, 1},
        {0x00, 5, BlendClass::Mod, false, FogMode::Modulate, 5},
        {0x00, 6, BlendClass::Mod2x, false, FogMode::Modulate2x, 5},
        {0x1D, 7, BlendClass::Blend, false, FogMode::Normal, 1},
    };
    for (const auto& c : cases) {
        auto m = quad();
        m.materials = {{c.flags, c.mode}};
        const auto b = build(m).at(0);
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(b.blend_class, c.blend);
        EXPECT_EQ(b.additive, c.additive);
        EXPECT_EQ(b.fog_mode, c.fog);
        EXPECT_EQ(b.combiner, c.combiner);
        EXPECT_EQ(b.two_sided, (c.flags & 0x04) != 0);
        EXPECT_EQ(b.unlit, (c.flags & 0x01) != 0);
        EXPECT_EQ(b.no_depth_test, (c.flags & 0x08) != 0);
        EXPECT_EQ(b.no_depth_write, (c.flags & 0x10) != 0);
    }
    auto m = quad();
    m.units[0].material = 4;  // missing material
    const auto b = build(m).at(0);
    EXPECT_EQ(b.blend_class, BlendClass::Opaque);
    EXPECT_EQ(b.combiner, 1);
}

TEST(M2BuildBatches, InvisibleUnitsAddNoRecord) {
    ScopedOverrideTable overrides;
    const M2ModelKeys none;
    const M2ModelKeys zero{{0, 100}, {0, 0}};
    const M2ModelKeys one{{0}, {1}};
    const M2ModelKeys fading{{0, 100}, {1, 0}};
    struct Case {
        uint16_t textures;
        M2ModelKeys alpha;
        std::optional<M2ModelKeys> weight;
        bool drawn;
    };
    const Case cases[] = {
        {0, zero, std::nullopt, false}, {0, fading, std::nullopt, true}, {0, none, std::nullopt, true},
        {1, zero, std::nullopt, false}, {1, one, zero, false},           {1, one, fading, true},
        {1, fading, zero, true},        {1, one, one, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        auto m = quad();
        m.colours = {{{{0}, {1, 1, 1}}, c.alpha}};
        m.units[0].colour = 0;
        m.units[0].texture_count = c.textures;
        if (c.weight) {
            m.transparencies = {*c.weight};
            m.weight_lookup = {0};
            m.units[0].weight_combo = 0;
        }
        SCOPED_TRACE(i);
        EXPECT_EQ(build(m).size(), c.drawn ? 1u : 0u);
    }
}

TEST(M2BuildBatches, ColourAndOpacityAnimation) {
    ScopedOverrideTable overrides;
    auto m = quad();
    m.sequences = {{0, 0, 1000}, {4, 2000, 3000, 1}};
    m.colours = {{{{0}, {0.25f, 0.5f, 0.75f}}, {{0, 1000}, {1, 0}}}};
    m.units[0].colour = 0;
    auto b = build(m).at(0);
    // A constant colour on an opaque unit is every vertex's colour, alpha 1.
    ASSERT_EQ(b.colours.size(), 4u);
    EXPECT_EQ(b.colours[2], (std::array<float, 4>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FALSE(b.rest_colour);
    ASSERT_TRUE(b.opacity_clips);
    ASSERT_EQ(b.opacity_clips->size(), 2u);
    EXPECT_TRUE((*b.opacity_clips)[0].alpha);
    EXPECT_FALSE((*b.opacity_clips)[0].transparency);

    // A changing colour: rest track and clips, no static colour.
    m.colours[0].colour = {{0, 1000}, {1, 0, 0, 0, 1, 0}};
    b = build(m).at(0);
    EXPECT_TRUE(b.colours.empty());
    ASSERT_TRUE(b.rest_colour);
    EXPECT_EQ(b.rest_colour->keys.size(), 2u);
    ASSERT_TRUE(b.colour_clips);
    EXPECT_EQ(b.colour_clips->size(), 2u);

    // A modulating unit takes no static colour.
    m.colours[0].colour = {{0}, {1, 0, 0}};
    m.materials = {{0, 5}};
    EXPECT_TRUE(build(m).at(0).colours.empty());
}

TEST(M2BuildBatches, TextureAnimation) {
    ScopedOverrideTable overrides;
    auto m = quad();
    m.sequences = {{0, 0, 1000}, {1, 1000, 2000}};
    m.texture_translations = {{{0, 1000}, {0, 0, 0, 1, 0, 0}}};
    m.transform_lookup = {0};
    m.units[0].transform_combo = 0;
    auto b = build(m).at(0);
    ASSERT_TRUE(b.rest_texture_translation);
    EXPECT_EQ(b.rest_texture_translation->keys.back().value, (m2::Vec2{1, 0}));
    ASSERT_TRUE(b.texture_translation_clips);
    EXPECT_EQ(b.texture_translation_clips->size(), 2u);
    EXPECT_FALSE(b.texture_rotation_clips);
    EXPECT_FALSE(b.texture_scale_clips);
    m.units[0].transform_combo = 1;  // past the lookup
    b = build(m).at(0);
    EXPECT_FALSE(b.rest_texture_translation);
    EXPECT_FALSE(b.texture_translation_clips);
}

TEST(M2BuildBatches, UnitsWithoutTriangles) {
    ScopedOverrideTable overrides;
    struct Case {
        testing::M2ModelSubmesh submesh;
        uint16_t unit_submesh;
    };
    const Case cases[] = {
        {{0, 3, 6}, 0},  // the slice runs past the index list
        {{0, 0, 6}, 1},  // no such submesh
        {{0, 0, 2}, 0},  // fewer than three indices
    };
    for (const auto& c : cases) {
        auto m = quad();
        m.submeshes = {c.submesh};
        m.units[0].submesh = c.unit_submesh;
        EXPECT_TRUE(build(m).empty());
    }
    // Indices past the skin's vertex list are left out; a trailing partial triangle is ignored.
    auto m = quad();
    m.skin_vertices = {0, 1, 2, 3};
    m.triangles = {0, 1, 2, 9, 2, 1, 3};
    m.submeshes = {{0, 0, 7}};
    EXPECT_EQ(build(m).at(0).indices.size(), 6u);
}

TEST(M2BuildBatches, RigidBillboardTrianglesGetTheirOwnRecord) {
    ScopedOverrideTable overrides;
    auto m = quad();
    m.bones.resize(3);
    m.bones[1].flags = 0x10;
    m.bones[1].pivot = {0, 0, 2};
    m.bones[1].translation = {{0, 500, 1000, 1500}, {0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 3}};
    m.bones[1].scale = {{0, 250}, {1, 1, 1, 2, 2, 2}, 0};
    m.global_sequences = {500};
    m.sequences = {{0, 0, 1000}, {5, 1000, 1000}};
    m.vertices[1].weights = {255, 0, 0, 0};
    m.vertices[1].bones = {0, 0, 0, 0};
    m.vertices.push_back(m.vertices[0]);
    m.vertices.push_back(m.vertices[0]);
    m.triangles = {1, 2, 3, 0, 4, 5};
    for (int v : {1, 2, 3}) m.vertices[size_t(v)].bones = {1, 0, 0, 0};
    const auto batches = build(m);
    ASSERT_EQ(batches.size(), 2u);
    const auto& board = batches[0];
    ASSERT_TRUE(board.billboard);
    EXPECT_EQ(board.billboard->bone, 1);
    EXPECT_EQ(board.billboard->kind, BillboardKind::AroundX);
    EXPECT_EQ(board.billboard->pivot, (m2::Vec3{0, 0, 2}));
    ASSERT_EQ(board.billboard->translation_clips.size(), 1u);  // the empty sequence has none
    const auto& clip = board.billboard->translation_clips[0];
    EXPECT_EQ(clip.keys.size(), 3u);
    EXPECT_EQ(clip.duration, 1000u);
    EXPECT_TRUE(clip.interpolated);
    ASSERT_TRUE(board.billboard->loop_scale);
    EXPECT_EQ(board.billboard->loop_scale->loop_length, 500u);
    EXPECT_EQ(board.billboard->loop_scale->keys.size(), 2u);
    EXPECT_EQ(board.indices.size(), 3u);
    EXPECT_FALSE(batches[1].billboard);
    EXPECT_FALSE(batches[1].soft_billboard);

    // Weighted 200 the bone is not rigid: one common record, marked soft.
    m.vertices[2].weights = {200, 55, 0, 0};
    const auto soft = build(m);
    ASSERT_EQ(soft.size(), 1u);
    EXPECT_FALSE(soft[0].billboard);
    EXPECT_TRUE(soft[0].soft_billboard);
}

TEST(M2BuildBatches, BoneClipsAndLoopScale) {
    ScopedOverrideTable overrides;
    M2Model m = quad();
    m.bones.resize(2);
    m.bones[1].translation = {{0, 500, 1000, 1500}, {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}};
    m.bones[1].scale = {{0, 250}, {1, 1, 1, 2, 2, 2}, 1};
    m.global_sequences = {0, 400};
    const auto bytes = m2_model_bytes(m);
    struct Case {
        uint32_t bone, start, end;
        size_t keys;  // 0: no clip
        uint32_t first_time;
    };
    const Case cases[] = {{1, 0, 1000, 3, 0},    {1, 400, 1500, 3, 100}, {1, 400, 600, 0, 0},
                          {1, 1100, 1400, 0, 0}, {1, 1000, 1000, 0, 0},  {1, 1000, 500, 0, 0},
                          {9, 0, 1000, 0, 0},    {0, 0, 1000, 0, 0}};
    for (const auto& c : cases) {
        const auto clip = m2_bone_translation_clip(bytes, c.bone, {c.start, c.end, 3, 1});
        SCOPED_TRACE(c.start);
        ASSERT_EQ(clip.has_value(), c.keys != 0);
        if (!clip) continue;
        EXPECT_EQ(clip->keys.size(), c.keys);
        EXPECT_EQ(clip->keys[0].time, c.first_time);
        EXPECT_EQ(clip->animation_id, 3);
    }
    const auto scale = m2_bone_loop_scale(bytes, 1);
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->loop_length, 400u);
    EXPECT_EQ(scale->keys[1].value, (m2::Vec3{2, 2, 2}));

    // A loop of length 0, a loop past the list, or no loop at all: no loop scale; a translation
    // on a global loop: no clips.
    for (uint16_t loop : {uint16_t{0}, uint16_t{2}, uint16_t{0xFFFF}}) {
        m.bones[1].scale.global_sequence = loop;
        m.bones[1].translation.global_sequence = loop == 0xFFFF ? 0 : 0xFFFF;
        const auto b = m2_model_bytes(m);
        EXPECT_FALSE(m2_bone_loop_scale(b, 1)) << loop;
        if (loop == 0xFFFF) {
            EXPECT_FALSE(m2_bone_translation_clip(b, 1, {0, 1000, 0, 1}));
        }
    }
    // Keys past the end of the file.
    EXPECT_FALSE(m2_read_vec3_keys(bytes, 0x40000000u, 0, 0));
    EXPECT_EQ(m2_read_vec3_keys(bytes, 0, bytes.size(), bytes.size())->size(), 0u);
}

TEST(M2BuildBatches, RigidBoneFlags) {
    ScopedOverrideTable overrides;
    auto m = quad();
    m.bones.resize(4);
    m.vertices[1].bones = {1, 2, 0, 0};  // 128 / 128: neither is rigid
    m.vertices[3].bones = {3, 0, 0, 0};  // whole, but shares a triangle with bone-0 vertices
    const auto bytes = m2_model_bytes(m);
    const auto model = m2::m2_parse(bytes);
    ASSERT_TRUE(model);
    const auto skin = m2::m2_read_view(*model, bytes, 0);
    ASSERT_TRUE(skin);
    EXPECT_EQ(m2_rigid_bone_flags(*model, *skin), (std::vector<uint8_t>{0, 0, 0, 0}));
    m.vertices[1] = m.vertices[0];
    m.triangles = {0, 1, 2};
    const auto bytes2 = m2_model_bytes(m);
    const auto model2 = m2::m2_parse(bytes2);
    EXPECT_EQ(m2_rigid_bone_flags(*model2, *m2::m2_read_view(*model2, bytes2, 0)), (std::vector<uint8_t>{1, 1, 1, 1}));
}

TEST(M2BuildBatches, FlatWhiteModelsDrawNothing) {
    ScopedOverrideTable overrides;
    auto m = quad();
    m.bounds_min = {-1, -1, 0};
    m.bounds_max = {1, 1, 0};
    m.textures = {{0, 0, "Textures\\WHITE1.BLP"}};
    EXPECT_TRUE(build(m).empty());
    m.units.push_back({});
    m.materials.push_back({0, 3});
    m.units[1].material = 1;
    EXPECT_EQ(build(m).size(), 2u);  // one additive record keeps them all
    m.bounds_max[2] = 1;
    m.units.pop_back();
    EXPECT_EQ(build(m).size(), 1u);  // not flat
}

TEST(M2BuildBatches, Errors) {
    ScopedOverrideTable overrides;
    auto not_m2 = m2_build_batches(std::vector<uint8_t>(400, 0), {}, {});
    ASSERT_FALSE(not_m2);
    EXPECT_EQ(fmt::format("{:#}", not_m2.error()), "parsing M2: not an MD20 model");
    auto m = quad();
    m.with_skin = false;
    auto no_skin = m2_build_batches(m2_model_bytes(m), {}, {});
    ASSERT_FALSE(no_skin);
    EXPECT_EQ(fmt::format("{:#}", no_skin.error()), "embedded skin: truncated M2");
}

TEST(M2LoadBatches, ReadsTheNormalisedPath) {
    ScopedOverrideTable overrides;
    game_data_override_put("creature\\wolf\\wolf.m2", m2_model_bytes(quad()));
    const GameData none;
    auto loaded = m2_batches_load_default(none, "Creature\\Wolf\\Wolf.MDX");
    ASSERT_TRUE(loaded) << fmt::format("{:#}", loaded.error());
    EXPECT_EQ(loaded->size(), 1u);

    auto missing = m2_batches_load_default(none, "Creature\\Fox.mdl");
    ASSERT_FALSE(missing);
    EXPECT_EQ(fmt::format("{}", missing.error()), "reading M2 creature\\fox.m2");
    EXPECT_EQ(fmt::format("{:#}", missing.error()), "reading M2 creature\\fox.m2: file not in patch chain: creature\\fox.m2");

    game_data_override_put("broken.m2", std::vector<uint8_t>(4, 0));
    auto broken = m2_batches_load_default(none, "Broken.m2");
    ASSERT_FALSE(broken);
    EXPECT_EQ(fmt::format("{:#}", broken.error()), "parsing M2 broken.m2: parsing M2: not an MD20 model");
}

TEST(M2LoadBatches, TextureFolder) {
    ScopedOverrideTable overrides;
    EXPECT_EQ(model_texture_folder("creature\\wolf\\wolf.m2"), "creature\\wolf");
    EXPECT_EQ(model_texture_folder("a/b\\c.m2"), "a/b");
    EXPECT_EQ(model_texture_folder("wolf.m2"), "");
    EXPECT_EQ(model_texture_folder("\\wolf.m2"), "");
}

}  // namespace
}  // namespace korvath::formats
