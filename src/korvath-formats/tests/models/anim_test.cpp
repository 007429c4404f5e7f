#include "korvath/formats/models/anim.hpp"
#include "korvath/formats/models/bone_tracks.hpp"

#include <cstring>

#include <gtest/gtest.h>

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::M2Writer;

using Ranges = std::vector<std::pair<uint32_t, uint32_t>>;

std::vector<uint8_t> vec3s(std::initializer_list<m2::Vec3> values) {
    ByteWriter w;
    for (const auto& v : values) w.f32(v[0]).f32(v[1]).f32(v[2]);
    return w.take();
}
std::vector<uint8_t> quats(std::initializer_list<m2::Quat> values) {
    ByteWriter w;
    for (const auto& v : values) w.f32(v[0]).f32(v[1]).f32(v[2]).f32(v[3]);
    return w.take();
}

struct Bone {
    int16_t parent = -1;
    std::vector<uint8_t> translation = std::vector<uint8_t>(28, 0);
    std::vector<uint8_t> rotation = std::vector<uint8_t>(28, 0);
    std::vector<uint8_t> scale = std::vector<uint8_t>(28, 0);
    m2::Vec3 pivot{1, 2, 3};
};

std::vector<uint8_t> bone_records(const std::vector<Bone>& bones) {
    ByteWriter w;
    for (const auto& b : bones) {
        w.u32(0xFFFFFFFF).u32(0).i16(b.parent).u16(0);
        w.bytes(b.translation).bytes(b.rotation).bytes(b.scale);
        w.f32(b.pivot[0]).f32(b.pivot[1]).f32(b.pivot[2]);
    }
    return w.take();
}

std::vector<uint8_t> sequence(uint16_t anim, uint32_t start, uint32_t end, uint32_t flags) {
    ByteWriter s;
    s.u16(anim).u16(0).u32(start).u32(end).f32(2.5f).u32(flags).u16(3).u16(0).u32(7).u32(9).u32(250);
    s.f32(-1).f32(-2).f32(-3).f32(1).f32(2).f32(5).f32(4.5f).zeros(4);
    return s.take();
}

std::vector<uint8_t> event(M2Writer& w, const char* id, std::vector<uint32_t> times) {
    ByteWriter t;
    for (uint32_t x : times) t.u32(x);
    const uint32_t at = w.blob(t.data());
    ByteWriter e;
    e.str(id).u32(42).u16(1).u16(0).f32(0).f32(0).f32(1).zeros(12).u32(static_cast<uint32_t>(times.size())).u32(at);
    return e.take();
}

// Sequences: 0 (stand, 1000..2000), 1 (empty window), 2 (animation 15, 1500..1800, no loop).
std::vector<uint8_t> model() {
    M2Writer w;
    ByteWriter seqs;
    seqs.bytes(sequence(0, 1000, 2000, 0)).bytes(sequence(5, 1000, 1000, 0)).bytes(sequence(15, 1500, 1800, 1));
    w.array(0x1C, 3, seqs.data());
    ByteWriter globals;
    globals.u32(3000).u32(0);
    w.array(0x14, 2, globals.data());

    const Ranges three = {{0, 1}, {0, 1}, {0, 1}};
    std::vector<Bone> bones(4);
    bones[0].rotation = w.track(1, 0xFFFF, three, {1000, 2000}, quats({{0, 0, 0, 1}, {0, 0, 1, 0}}));
    bones[1].parent = 0;
    bones[1].translation = w.track(1, 0xFFFF, three, {1000, 2000}, vec3s({{0, 0, 0}, {10, 0, 0}}));
    bones[2].parent = 0;
    bones[2].translation = w.track(1, 0, {}, {0}, vec3s({{4, 4, 4}}));
    bones[2].scale = w.track(1, 0, {}, {0, 100, 200}, vec3s({{1, 1, 1}, {2, 2, 2}, {1, 1, 1}}));
    bones[3].parent = 0;
    bones[3].rotation = w.track(1, 1, {}, {0, 100}, quats({{0, 0, 0, 1}, {0, 0, 1, 0}}));
    w.array(0x34, 4, bone_records(bones));

    ByteWriter events;
    events.bytes(event(w, "$AAA", {2000})).bytes(event(w, "$BBB", {1000, 1500})).bytes(event(w, "$CCC", {1500, 2500}));
    w.array(276, 3, events.data());
    return w.bytes();
}

TEST(AnimClips, ClipsCutTheTimelinePerSequence) {
    const auto bytes = model();
    const auto clips = anim_clips_read(bytes);
    ASSERT_EQ(clips.size(), 2u);
    const auto& stand = clips[0];
    EXPECT_EQ(stand.animation_id, 0);
    EXPECT_EQ(stand.duration, 1.0f);
    EXPECT_TRUE(stand.loop);
    EXPECT_EQ(stand.frequency, 3);
    EXPECT_EQ(stand.blend_time, 0.25f);
    EXPECT_EQ(stand.bounds_centre, (m2::Vec3{0, 0, 1}));
    EXPECT_EQ(stand.replay_max, 9u);
    EXPECT_EQ(clips[1].sequence_index, 2u);  // the empty sequence still counts
    EXPECT_FALSE(clips[1].loop);

    // Keys on the window ends: taken as they are, no boundary keys.
    ASSERT_EQ(stand.bones.size(), 3u);
    ASSERT_EQ(stand.bones[0].rotation.size(), 2u);
    EXPECT_EQ(stand.bones[0].rotation[1].time, 1.0f);
    // A global track with one key gives it at 0; one with three keys gives nothing.
    EXPECT_EQ(stand.bones[2].bone, 2);
    ASSERT_EQ(stand.bones[2].translation.size(), 1u);
    EXPECT_TRUE(stand.bones[2].scale.empty());

    // No key inside 1500..1800: the two sampled ends.
    const auto& late = clips[1].bones[1].translation;
    ASSERT_EQ(late.size(), 2u);
    EXPECT_FLOAT_EQ(late[0].value[0], 5.0f);
    EXPECT_FLOAT_EQ(late[1].time, 0.3f);
    EXPECT_FLOAT_EQ(late[1].value[0], 8.0f);

    // Events in the window, end included, sorted stably by time.
    ASSERT_EQ(stand.events.size(), 4u);
    const char* order[] = {"$BBB", "$BBB", "$CCC", "$AAA"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(std::memcmp(&stand.events[i].identifier, order[i], 4), 0) << i;
    }
    EXPECT_EQ(stand.events[3].time, 1.0f);
    EXPECT_TRUE(anim_clips_read(std::vector<uint8_t>(63, 0)).empty());
}

TEST(AnimClips, WindowKeysAddBoundaryKeysOnlyWhenTheValueChanges) {
    m2::M2AnimTrack<m2::Vec3> t;
    t.interpolation = 1;
    t.global_sequence = 0xFFFF;
    t.keys = {{0, {0, 0, 0}}, {500, {5, 0, 0}}, {1000, {10, 0, 0}}};
    auto keys = bone_window_keys_vec3(t, 0, 250, 750);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].value[0], 2.5f);
    EXPECT_EQ(keys[1].time, 0.25f);
    EXPECT_EQ(keys[2].value[0], 7.5f);
    t.keys = {{0, {1, 1, 1}}, {1000, {1, 1, 1}}};
    EXPECT_EQ(bone_window_keys_vec3(t, 0, 200, 400).size(), 1u);  // unchanged across the window
    t.keys.clear();
    EXPECT_TRUE(bone_window_keys_vec3(t, 0, 200, 400).empty());
}

TEST(AnimClips, RestPose) {
    auto bone = [](m2::Vec3 translation) {
        BoneClipTracks b;
        b.translation = {{0.0f, translation}};
        b.rotation = {{0.0f, {0.3f, 0, 0, -1}}};
        b.scale = {{0.0f, {1, 1, 1.00005f}}};
        return b;
    };
    EXPECT_TRUE(clip_is_rest_pose({}));
    const std::vector<BoneClipTracks> small = {bone({0, 0, 0.00005f})};
    EXPECT_TRUE(clip_is_rest_pose(small));
    const std::vector<BoneClipTracks> moved = {bone({0, 0, 0.0002f})};
    EXPECT_FALSE(clip_is_rest_pose(moved));
    auto two = bone({0, 0, 0});
    two.scale.push_back(two.scale[0]);
    EXPECT_FALSE(clip_is_rest_pose(std::vector<BoneClipTracks>{two}));
}

TEST(AnimClips, StandRootRotationsTakeParentlessRotatingBones) {
    const auto bytes = model();
    const auto roots = stand_root_rotations(bytes);
    ASSERT_EQ(roots.size(), 1u);
    const auto& r = roots.at(0);
    EXPECT_EQ(r.keys.size(), 2u);
    EXPECT_EQ(r.pivot, (m2::Vec3{1, 2, 3}));
    EXPECT_EQ(r.duration, 1.0f);
    EXPECT_TRUE(r.interpolated);
}

TEST(BoneTracks, GlobalTracksAndHandsClosedPose) {
    const auto bytes = model();
    const auto globals = global_bone_tracks_read(bytes);
    ASSERT_EQ(globals.size(), 1u);  // bone 3's global length is 0; bone 2's translation has one key
    EXPECT_EQ(globals[0].bone, 2);
    ASSERT_TRUE(globals[0].scale);
    EXPECT_EQ(globals[0].scale->length, 3000u);
    EXPECT_EQ(globals[0].scale->keys.size(), 3u);
    EXPECT_FALSE(globals[0].translation);
    EXPECT_FALSE(global_sequence_length(bytes, 1));
    EXPECT_FALSE(global_sequence_length(bytes, 2));

    const std::vector<uint16_t> wanted = {0, 1, 3, 9};
    const auto pose = hands_closed_pose(bytes, wanted);
    ASSERT_EQ(pose.size(), 1u);  // bone 1 has no rotation keys, bone 3 runs globally
    EXPECT_EQ(pose[0].first, 0);
    EXPECT_FLOAT_EQ(pose[0].second[2], 0.5f);
    EXPECT_FLOAT_EQ(pose[0].second[3], 0.5f);
}

TEST(BoneTracks, RawTracksStopAtTheEndOfTheFile) {
    M2Writer w;
    const auto header = w.track(0, 0xFFFF, {{0, 2}}, {0, 10, 20}, vec3s({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));
    const uint32_t at = w.blob(header);
    auto bytes = w.bytes();
    // Move the header's value list so that only the first two values fit.
    const uint32_t values = static_cast<uint32_t>(bytes.size()) - 24;
    std::memcpy(bytes.data() + at + 24, &values, 4);
    const auto t = bone_raw_track_read_vec3(bytes, at, 12);
    EXPECT_EQ(t.keys.size(), 2u);
    EXPECT_EQ(t.interpolation, 0);
    const auto cut = bone_raw_track_read_vec3(bytes, bytes.size() - 20, 12);
    EXPECT_TRUE(cut.keys.empty());
    EXPECT_EQ(cut.global_sequence, 0xFFFF);
}

}  // namespace
}  // namespace korvath::formats
