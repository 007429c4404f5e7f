// Records cut by the end of the file: each reader still reads a record whose fields it needs
// lie inside, even when the record's tail is missing.

#include <gtest/gtest.h>

#include "korvath/formats/models/bone_tracks.hpp"
#include "korvath/formats/models/m2_batches.hpp"
#include "korvath/formats/models/records.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::M2Writer;

std::vector<uint8_t> vec3s(std::initializer_list<float> values) {
    ByteWriter b;
    for (float v : values) b.f32(v);
    return b.take();
}

// A model whose only bone record comes last and holds `kept` of its 108 bytes: translation keys
// at 0 and 500 ms, scale keys on global sequence 0 (100 ms).
std::vector<uint8_t> model_with_cut_bone(size_t kept) {
    M2Writer w;
    w.array(0x14, 1, std::vector<uint8_t>{100, 0, 0, 0});
    const auto translation = w.track(1, 0xFFFF, {}, {0, 500}, vec3s({0, 0, 0, 1, 2, 3}));
    const auto scale = w.track(1, 0, {}, {0, 50}, vec3s({1, 1, 1, 2, 2, 2}));
    ByteWriter bone;
    bone.u32(0).u32(0x8).i16(-1).u16(0).bytes(translation).bytes(w.empty_track()).bytes(scale).zeros(12);
    auto record = bone.take();
    record.resize(kept);
    w.array(0x34, 1, record);
    return w.bytes();
}

TEST(CutRecords, BoneReadersNeedOnlyTheTrackHeadersTheyRead) {
    const BatchSequenceWindow span{0, 1000, 0, 1};
    struct Case {
        size_t kept;
        bool translation, scale;
    };
    // The translation header ends at 40 bytes, the scale header at 96.
    for (const Case c : {Case{108, true, true}, Case{96, true, true}, Case{95, true, false}, Case{40, true, false},
                         Case{39, false, false}}) {
        const auto file = model_with_cut_bone(c.kept);
        EXPECT_EQ(m2_bone_translation_clip(file, 0, span).has_value(), c.translation) << c.kept;
        EXPECT_EQ(m2_bone_loop_scale(file, 0).has_value(), c.scale) << c.kept;
        const auto global = global_bone_tracks_read(file);
        EXPECT_EQ(global.size(), c.scale ? 1u : 0u) << c.kept;
        EXPECT_EQ(bone_list_raw_tracks(file).size(), c.kept == 108 ? 1u : 0u) << c.kept;
    }
}

TEST(CutRecords, StandHeightNeedsTheSequenceRecordUpToItsBounds) {
    // The stand sequence is the last record of the file, its bounds 0..(3, 4, 2).
    for (const auto& [kept, height] : {std::pair{68u, 2.0f}, std::pair{60u, 2.0f}, std::pair{59u, 10.0f}}) {
        M2Writer w;
        w.set_f32(0xB4 + 8, -5).set_f32(0xC0 + 8, 5);  // model bounds: 10 high
        ByteWriter seq;
        seq.u16(0).u16(0).u32(0).u32(1000).zeros(24).bytes(vec3s({0, 0, 0, 3, 4, 2})).f32(1).zeros(4);
        auto record = seq.take();
        record.resize(kept);
        w.array(0x1C, 1, record);
        const auto m = m2_model_metrics(w.bytes());
        ASSERT_TRUE(m) << kept;
        EXPECT_FLOAT_EQ(m->height, height) << kept;
    }
}

}  // namespace
}  // namespace korvath::formats
