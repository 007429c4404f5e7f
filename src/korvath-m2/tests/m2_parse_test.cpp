#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "korvath/m2/model.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::m2 {
namespace {

using testing::ByteWriter;
using testing::M2Writer;

std::vector<uint8_t> bones(int n, float pivot_x = 0) {
    ByteWriter b;
    for (int i = 0; i < n; ++i) {
        b.u32(0x10000 + i).u32(0x200).u16(i == 0 ? 0xFFFF : 0).u16(0).zeros(84);
        b.f32(pivot_x).f32(std::numeric_limits<float>::quiet_NaN()).f32(3);
    }
    return b.take();
}

std::vector<uint8_t> attachment(uint32_t id, uint32_t bone, float z) {
    ByteWriter b;
    b.u32(id).u32(bone).f32(1).f32(2).f32(z).zeros(28);
    return b.take();
}

TEST(M2Parse, RejectsBadHeaders) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        M2ErrorCode code;
        const char* message;
    };
    auto head = [](uint32_t version, size_t size) {
        ByteWriter b;
        b.tag("MD20").u32(version).zeros(size - 8);
        return b.take();
    };
    auto seven = head(256, 8);
    seven.resize(7);
    auto wrong = head(256, 300);
    wrong[0] = 'X';
    const Case cases[] = {
        {"7 bytes", seven, M2ErrorCode::NotMd20, "not an MD20 model"},
        {"wrong magic", wrong, M2ErrorCode::NotMd20, "not an MD20 model"},
        {"version 264", head(264, 8), M2ErrorCode::UnsupportedVersion,
         "unsupported M2 version 264 (expected 256..=263)"},
        {"version 255", head(255, 300), M2ErrorCode::UnsupportedVersion,
         "unsupported M2 version 255 (expected 256..=263)"},
        {"8 bytes", head(256, 8), M2ErrorCode::Truncated, "truncated M2"},
        {"283 bytes", head(263, 283), M2ErrorCode::Truncated, "truncated M2"},
    };
    for (const auto& c : cases) {
        auto r = m2_parse(c.bytes);
        ASSERT_FALSE(r) << c.what;
        EXPECT_TRUE(r.error().is(ErrorKind{kM2Error, static_cast<int>(c.code)})) << c.what;
        EXPECT_EQ(fmt::format("{}", r.error()), c.message) << c.what;
    }
    EXPECT_TRUE(m2_parse(head(263, 284)));
}

TEST(M2Parse, ArraysThatMustBeWholeFailWhenTheyRunPastTheEnd) {
    // Rule E arrays (header offset, record size) given a count one past what the file holds.
    const std::pair<uint32_t, uint32_t> whole[] = {
        {0x44, 48}, {0x5C, 16}, {0x84, 4}, {0x34, 108}, {0x104, 48}, {0x10C, 2}, {0x114, 44},
        {0x24, 2}, {0x2C, 4}, {0x94, 2}, {0x9C, 2}, {0xA4, 2}, {0xAC, 2}, {0xEC, 2}, {0xF4, 12}};
    for (auto [at, record] : whole) {
        M2Writer w;
        const auto size = static_cast<uint32_t>(w.size());
        w.set_array(at, 1, size - record + 1);
        auto r = m2_parse(w.bytes());
        ASSERT_FALSE(r) << std::hex << at;
        EXPECT_EQ(fmt::format("{}", r.error()), "truncated M2") << std::hex << at;
        // Absurd counts never allocate: they fail the same way.
        M2Writer huge;
        huge.set_array(at, 0xFFFFFFFF, 0x150);
        EXPECT_FALSE(m2_parse(huge.bytes())) << std::hex << at;
    }
    // Rule S and read-what-fits arrays tolerate the same damage.
    for (uint32_t at : {0x14u, 0x54u, 0x64u, 0x74u}) {
        M2Writer w;
        w.set_array(at, 0xFFFFFFFF, 0x100);
        EXPECT_TRUE(m2_parse(w.bytes())) << std::hex << at;
    }
}

TEST(M2Parse, TexturesKeepKindFlagsAndStoredNameBytes) {
    M2Writer w;
    const uint32_t name = w.blob(std::vector<uint8_t>{'a', 'b', 'c', 0, 'x', 'y', 'z', 'w', 'v', 'u'});
    const uint32_t latin = w.blob(std::vector<uint8_t>{0xE9, 'T'});
    ByteWriter t;
    t.u32(0).u32(3).u32(10).u32(name);
    t.u32(11).u32(1).u32(2).u32(latin);
    t.u32(2).u32(2).u32(100).u32(latin);  // runs past the end: empty name
    t.u32(13).u32(0).u32(0).u32(0);
    w.array(0x5C, 4, t.data());
    auto m = m2_parse(w.bytes());
    ASSERT_TRUE(m) << fmt::format("{}", m.error());
    ASSERT_EQ(m->textures.size(), 4u);
    EXPECT_EQ(m->textures[0].name, "abc");
    EXPECT_EQ(m->textures[0].kind, M2TextureKind::File);
    EXPECT_TRUE(m->textures[0].wrap_x && m->textures[0].wrap_y);
    EXPECT_EQ(m->textures[1].name, "\xe9T");
    EXPECT_EQ(m->textures[1].kind, M2TextureKind::CreatureSkin1);
    EXPECT_EQ(m->textures[2].name, "");
    EXPECT_EQ(m->textures[2].kind, M2TextureKind::Other);
    EXPECT_EQ(m->textures[2].texture_type, 2u);
    EXPECT_TRUE(m->textures[2].wrap_y && !m->textures[2].wrap_x);
    EXPECT_EQ(m->textures[3].kind, M2TextureKind::CreatureSkin3);
}

TEST(M2Parse, UnusableAttachmentsAndEventsAreLeftOutAndLookupsRemapped) {
    M2Writer w;
    w.array(0x34, 2, bones(2, 5));
    ByteWriter a;
    a.bytes(attachment(0, 0, 1));       // kept -> 0
    a.bytes(attachment(1, 70000, 1));   // bone above 0xFFFF
    a.bytes(attachment(2, 2, 1));       // bone equal to the bone count
    a.bytes(attachment(0x10000, 1, 1)); // id above 0xFFFF
    a.bytes(attachment(4, 1, 9.5f));    // kept -> 1
    w.array(0x104, 5, a.data());
    ByteWriter lookup;
    for (uint16_t v : {0, 1, 2, 3, 4, 5, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}) lookup.u16(v);
    w.array(0x10C, 18, lookup.data());
    ByteWriter e;
    e.u32(0x41424344).u32(7).u32(1).f32(1).f32(2).f32(3).zeros(20);
    e.u32(0x45464748).u32(7).u32(2).f32(1).f32(2).f32(3).zeros(20);
    w.array(0x114, 2, e.data());
    auto m = m2_parse(w.bytes());
    ASSERT_TRUE(m) << fmt::format("{}", m.error());
    ASSERT_EQ(m->attachments.size(), 2u);
    EXPECT_EQ(m->attachments[1].id, 4);
    EXPECT_EQ(m->attachment_lookup,
              (std::vector<uint16_t>{0, 0xFFFF, 0xFFFF, 0xFFFF, 1, 0xFFFF, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 1}));
    ASSERT_TRUE(m->slot17_attachment_z);
    EXPECT_FLOAT_EQ(*m->slot17_attachment_z, 9.5f);  // raw record 4's z
    ASSERT_EQ(m->events.size(), 1u);
    EXPECT_EQ(m->events[0].id, 0x41424344u);
    EXPECT_EQ(m->events[0].bone, 1);
    ASSERT_EQ(m->bones.size(), 2u);
    EXPECT_EQ(m->bones[1].key_bone_id, 1);
    EXPECT_EQ(m->bones[0].parent, 0xFFFF);
    EXPECT_EQ(m->bones[0].pivot, (Vec3{5, 0, 3}));  // NaN read as 0

    M2Writer w17;
    w17.array(0x34, 1, bones(1));
    w17.array(0x104, 1, attachment(0, 0, 2));
    w17.array(0x10C, 17, std::vector<uint8_t>(34, 0));
    EXPECT_FALSE(m2_parse(w17.bytes())->slot17_attachment_z);
}

TEST(M2Parse, ColourRecordCutByTheEndOfTheFileIsDropped) {
    M2Writer w;
    ByteWriter colors;
    colors.bytes(w.empty_track()).bytes(w.track_i16({0}, {32767}));
    colors.bytes(w.empty_track()).bytes(w.empty_track());
    const uint32_t at = w.blob(colors.data());
    w.set_array(0x54, 3, at);  // the third record is not in the file at all
    auto m = m2_parse(w.bytes());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->color_tracks.size(), 2u);
    ASSERT_EQ(m->color_alpha_tracks[0].keys.size(), 1u);
    EXPECT_FLOAT_EQ(m->color_alpha_tracks[0].keys[0].value, 1.0f);
}

TEST(M2Parse, CopiesHeaderValuesAndCollisionBytes) {
    M2Writer w(257);
    w.set_f32(0xCC, 4.5f).set_f32(0xE8, 2.5f).set_f32(0xB4, -1).set_array(0x4C, 1, 0x1234);
    w.array(0xEC, 3, std::vector<uint8_t>{1, 0, 2, 0, 3, 0});
    w.array(0x144, 2, std::vector<uint8_t>{4, 0, 9, 0});
    w.array(0x14, 2, std::vector<uint8_t>{0xE8, 3, 0, 0, 0xD0, 7, 0, 0});
    auto m = m2_parse(w.bytes());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->version, 257u);
    EXPECT_FLOAT_EQ(m->bounds_radius, 4.5f);
    EXPECT_FLOAT_EQ(m->collision_radius, 2.5f);
    EXPECT_FLOAT_EQ(m->bounds_min[0], -1);
    EXPECT_EQ(m->view_count, 1u);
    EXPECT_EQ(m->view_offset, 0x1234u);
    EXPECT_EQ(m->collision_indices, (std::vector<uint8_t>{1, 0, 2, 0, 3, 0}));
    EXPECT_EQ(m->blend_overrides, (std::vector<uint16_t>{4, 9}));
    EXPECT_EQ(m->global_sequences, (std::vector<uint32_t>{1000, 2000}));

    auto bytes = w.bytes();
    bytes[4] = 0;  // version 256: no blend overrides
    bytes[5] = 1;
    EXPECT_TRUE(m2_parse(bytes)->blend_overrides.empty());
}

std::vector<uint8_t> model_with_view(uint32_t version, uint32_t submesh_record) {
    M2Writer w(version);
    ByteWriter sub;
    sub.u16(7).zeros(6).u16(3).u16(6).zeros(submesh_record - 12);
    ByteWriter batch;
    batch.u16(1).u16(2).u16(3).u16(99).u16(4).u16(5).u16(99).u16(6).u16(7).u16(8).u16(9).u16(10);
    const uint32_t vi = w.blob(std::vector<uint8_t>{0, 0, 1, 0, 2, 0});
    const uint32_t tri = w.blob(std::vector<uint8_t>{0, 0, 1, 0, 2, 0});
    const uint32_t sm = w.blob(sub.data());
    const uint32_t bt = w.blob(batch.data());
    ByteWriter view;
    view.u32(3).u32(vi).u32(3).u32(tri).u32(0).u32(0).u32(1).u32(sm).u32(1).u32(bt).u32(0);
    w.array(0x4C, 1, view.data());
    return w.bytes();
}

TEST(M2ReadView, ReadsListsWithVersionSizedSubmeshes) {
    for (auto [version, record] : {std::pair{259u, 32u}, std::pair{260u, 48u}}) {
        auto bytes = model_with_view(version, record);
        auto m = m2_parse(bytes);
        ASSERT_TRUE(m);
        auto v = m2_read_view(*m, bytes, 0);
        ASSERT_TRUE(v) << version;
        EXPECT_EQ(v->vertex_indices, (std::vector<uint16_t>{0, 1, 2}));
        ASSERT_EQ(v->submeshes.size(), 1u);
        EXPECT_EQ(v->submeshes[0].id, 7);
        EXPECT_EQ(v->submeshes[0].index_start, 3);
        EXPECT_EQ(v->submeshes[0].index_count, 6);
        ASSERT_EQ(v->batches.size(), 1u);
        const M2Batch& b = v->batches[0];
        EXPECT_EQ(b.flags, 1);
        EXPECT_EQ(b.shader, 2);
        EXPECT_EQ(b.submesh, 3);
        EXPECT_EQ(b.color, 4);
        EXPECT_EQ(b.material, 5);
        EXPECT_EQ(b.texture_count, 6);
        EXPECT_EQ(b.texture_combo, 7);
        EXPECT_EQ(b.texcoord_combo, 8);
        EXPECT_EQ(b.transparency_combo, 9);
        EXPECT_EQ(b.transform_combo, 10);

        auto past = m2_read_view(*m, bytes, 1);
        ASSERT_FALSE(past);
        EXPECT_EQ(fmt::format("{}", past.error()), "truncated M2");
        // A 260 submesh record read as 32 bytes would be garbage; cutting the file fails.
        auto cut = bytes;
        cut.resize(cut.size() - 30);
        EXPECT_FALSE(m2_read_view(*m, cut, 0));
    }
}

TEST(M2StageBlend, FromRenderFlagsOrOverrides) {
    M2File m;
    m.version = 256;
    m.render_flags = {{0, 4}, {0, 6}, {0, 7}, {0, 0}};
    const std::pair<uint16_t, uint8_t> cases[] = {{0, 1}, {1, 5}, {2, 1}, {3, 0}, {9, 1}};
    for (auto [material, expected] : cases) {
        M2Batch b;
        b.material = material;
        EXPECT_EQ(m2_stage_blend(m, b, 1), expected) << material;
    }
    m.version = 257;
    m.blend_overrides = {3, 6};
    EXPECT_EQ(m2_stage_blend(m, {}, 0), 3);
    EXPECT_EQ(m2_stage_blend(m, {}, 1), 1);
    m.blend_overrides = {2};
    EXPECT_EQ(m2_stage_blend(m, {}, 1), 1);
}

}  // namespace
}  // namespace korvath::m2

namespace korvath::m2 {
namespace {

// Every prefix of a model with every kind of array: a result or one of the reader's errors,
// never a read past the input (the sanitizers watch).
TEST(M2Parse, EveryPrefixOfAFullModel) {
    const auto bytes = model_with_view(260, 48);
    testing::M2Writer w(257);
    w.array(0x34, 1, bones(1));
    w.array(0x104, 1, attachment(0, 0, 1));
    w.array(0x10C, 1, std::vector<uint8_t>{0, 0});
    w.array(0x144, 1, std::vector<uint8_t>{2, 0});
    ByteWriter colors;
    colors.bytes(w.track_f32({0, 10}, {1, 2})).bytes(w.track_i16({0}, {5}));
    w.array(0x54, 1, colors.data());
    const auto full = w.bytes();
    for (const std::vector<uint8_t>* file : {&bytes, &full}) {
        for (size_t n = 0; n <= file->size(); ++n) {
            std::span<const uint8_t> prefix(file->data(), n);
            auto m = m2_parse(prefix);
            if (!m) {
                EXPECT_TRUE(m.error().is(kM2Error)) << n;
                continue;
            }
            (void)m2_read_view(*m, prefix, 0);
            (void)m2_read_cameras(prefix);
        }
    }
}

}  // namespace
}  // namespace korvath::m2
