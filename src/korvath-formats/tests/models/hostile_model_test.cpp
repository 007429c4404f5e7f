// Every model reader of this library over truncated and scrambled files: no crash, no hang, no
// allocation sized by a count the file does not back.

#include <random>

#include <gtest/gtest.h>

#include "korvath/formats/models/collision_mesh.hpp"
#include "korvath/formats/models/anim.hpp"
#include "korvath/formats/models/bone_tracks.hpp"
#include "korvath/formats/models/m2_batches.hpp"
#include "korvath/formats/models/model_files.hpp"
#include "korvath/formats/models/model_queries.hpp"
#include "korvath/formats/models/records.hpp"
#include "korvath/formats/models/wmo/wmo_batches.hpp"
#include "korvath/formats/models/wmo/wmo_group.hpp"
#include "korvath/formats/models/wmo/wmo_root.hpp"
#include "korvath/formats/particles/particle_emitter.hpp"
#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_model.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::M2Writer;

std::vector<uint8_t> model() {
    M2Writer w;
    ByteWriter seq;
    seq.u16(0).u16(0).u32(0).u32(1000).f32(1).u32(0).zeros(48);
    w.array(0x1C, 1, seq.data());
    ByteWriter globals;
    globals.u32(500);
    w.array(0x14, 1, globals.data());
    const auto rot = w.track(1, 0xFFFF, {{0, 1}}, {0, 1000}, std::vector<uint8_t>(32, 0));
    const auto trans = w.track(1, 0, {{0, 1}}, {0, 400}, std::vector<uint8_t>(24, 0));
    ByteWriter bones;
    bones.u32(0).u32(0x8).i16(-1).u16(0).bytes(trans).bytes(rot).zeros(28).f32(0).f32(0).f32(0);
    w.array(0x34, 1, bones.data());
    ByteWriter events;
    events.str("$CCH").u32(0).u16(0).u16(0).zeros(12).zeros(12).u32(1).u32(0x20);
    w.array(276, 1, events.data());
    ByteWriter hull_v, hull_t;
    for (int i = 0; i < 3; ++i) hull_v.f32(float(i)).f32(0).f32(0);
    hull_t.u16(0).u16(1).u16(2);
    w.array(0xF4, 3, hull_v.data());
    w.array(0xEC, 3, hull_t.data());
    std::vector<uint8_t> emitter(504, 0);
    emitter[0x2A] = 3;
    emitter[0x1D4] = 7;
    w.array(0x13C, 1, emitter);
    ByteWriter light;
    light.u16(0).i16(0).zeros(208);
    w.array(284, 1, light.data());
    return w.bytes();
}

// A model with a skin, an animated colour, a weight, sequences and a billboarded bone.
std::vector<uint8_t> batch_model() {
    testing::M2Model m;
    for (int i = 0; i < 4; ++i) m.vertices.push_back({{float(i), 0, 0}, {255, 0, 0, 0}, {uint8_t(i == 3 ? 1 : 0), 0, 0, 0}});
    m.triangles = {0, 1, 2, 3, 3, 3};
    m.submeshes = {{0, 0, 6}};
    m.units = {{0, 0, 0, 2, 0, 0, 0, 0}};
    m.textures = {{11, 0, "a.blp"}, {1, 0, "b.blp"}};
    m.materials = {{0, 2}};
    m.colours = {{{{0, 500}, {1, 0, 0, 0, 1, 0}}, {{0, 500}, {1, 0}}}};
    m.transparencies = {{{0, 10}, {1, 0.5f}, 0}};
    m.texture_lookup = {0, 1};
    m.texcoord_lookup = {0, 1};
    m.weight_lookup = {0};
    m.transform_lookup = {0};
    m.sequence_lookup = std::vector<uint16_t>(43, 0);
    m.global_sequences = {100};
    m.sequences = {{0, 0, 1000}};
    m.bones.resize(2);
    m.bones[1].flags = 0x8;
    m.bones[1].translation = {{0, 1000}, {0, 0, 0, 1, 1, 1}};
    m.bones[1].scale = {{0, 50}, {1, 1, 1, 2, 2, 2}, 0};
    return testing::m2_model_bytes(m);
}

std::vector<uint8_t> wmo_group_file() {
    ByteWriter head, movt, movi, mopy, moba, mliq;
    head.zeros(8).u32(0).zeros(28).u16(1).u16(1).zeros(8).u32(15).zeros(12);
    for (int i = 0; i < 4; ++i) movt.f32(float(i)).f32(0).f32(0);
    for (uint16_t v : {0, 1, 2, 1, 2, 3}) movi.u16(v);
    mopy.u8(0).u8(0).u8(4).u8(0);
    moba.zeros(12).u32(0).u16(6).zeros(5).u8(0);
    mliq.u32(2).u32(2).u32(1).u32(1).f32(0).f32(0).f32(0).u16(0);
    for (int i = 0; i < 4; ++i) mliq.u8(0).zeros(3).f32(1);
    mliq.u8(0);
    head.bytes(testing::chunk("MOVT", movt.data())).bytes(testing::chunk("MOVI", movi.data()))
        .bytes(testing::chunk("MOPY", mopy.data())).bytes(testing::chunk("MOBA", moba.data()))
        .bytes(testing::chunk("MLIQ", mliq.data())).bytes(testing::chunk("MODR", std::vector<uint8_t>(4, 0)));
    return testing::chunk("MOGP", head.data());
}

void read_everything(std::span<const uint8_t> b, const wmo::WmoFile& root) {
    (void)read_particle_emitters(b);
    (void)anim_clips_read(b);
    (void)stand_root_rotations(b);
    (void)global_bone_tracks_read(b);
    const uint16_t bones[] = {0, 1};
    (void)hands_closed_pose(b, bones);
    (void)model_lights_read(b);
    (void)model_camera_summary(b, 0);
    (void)model_event_anchor(b);
    (void)model_trail_anchors(b);
    (void)model_bones_read(b);
    (void)m2_build_batches(b, "f", {});
    (void)m2_model_metrics(b);
    (void)m2_portrait_camera(b);
    (void)m2_cameras(b);
    (void)wmo_read_lights(b);
    (void)m2_collision_mesh(b);
    (void)wmo_root_load(b);
    (void)wmo_group_liquid(b);
    (void)wmo_group_interior_mesh(b);
    (void)wmo_group_doodad_refs(b);
    (void)wmo_group_batches(b, root);
    CollisionMesh mesh;
    wmo_group_collect_walkable(b, mesh);
}

TEST(HostileModels, TruncatedAndScrambledFiles) {
    wmo::WmoRoot root;
    root.materials.resize(1);
    const wmo::WmoFile root_file = root;
    const auto intact = m2_build_batches(batch_model(), "f", {});
    ASSERT_TRUE(intact) << fmt::format("{:#}", intact.error());
    ASSERT_EQ(intact->size(), 2u);  // the billboard triangle and the common one
    for (const auto& full : {model(), batch_model(), wmo_group_file()}) {
        for (size_t n = 0; n <= full.size(); ++n) read_everything(std::span(full).first(n), root_file);
        std::mt19937 rng(1234);
        for (int round = 0; round < 300; ++round) {
            auto bytes = full;
            for (int k = 0; k < 8; ++k) bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
            read_everything(bytes, root_file);
        }
        // Counts and offsets at their extremes, one 32-bit word at a time.
        for (size_t at = 0; at + 4 <= full.size(); at += 4) {
            for (uint32_t v : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x10000u}) {
                auto bytes = full;
                for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
                read_everything(bytes, root_file);
            }
        }
    }
    SUCCEED();
}

}  // namespace
}  // namespace korvath::formats
