#include "korvath/testing/m2/m2_sample_models.hpp"

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::testing {
namespace {

std::vector<uint8_t> vec3_values(std::initializer_list<float> values) {
    ByteWriter b;
    for (float v : values) b.f32(v);
    return b.take();
}

}  // namespace

M2Model m2_painted_model() {
    M2Model m;
    for (int i = 0; i < 7; ++i) {
        M2ModelVertex v;
        v.position = {float(i & 1), float((i >> 1) & 1), 0.5f * float(i >> 2)};
        v.uv = {float(i & 1), float((i >> 1) & 1)};
        v.bones = {uint8_t(i >= 4 ? 1 : 0), 0, 0, 0};
        m.vertices.push_back(v);
    }
    m.triangles = {0, 1, 2, 2, 1, 3, 4, 5, 6};  // the last rides the billboarded bone alone
    m.submeshes = {{0, 0, 9}};
    m.units = {M2ModelUnit{0, 0, 0, 2, 0, 0, 0, 0}, M2ModelUnit{0, 0xFFFF, 1, 1, 1, 1, 0xFFFF, 0xFFFF}};
    m.textures = {{0, 3, "Creature\\Seed\\Seed.blp"}, {11, 0, ""}, {2, 1, "Item\\White1.blp"}};
    m.materials = {{0x04, 2}, {0x11, 4}};
    m.colours = {{M2ModelKeys({0, 500}, {1, 0.5f, 0.25f, 0, 1, 0}), M2ModelKeys({0, 250}, {1, 0.5f})}};
    m.transparencies = {M2ModelKeys({0, 10}, {1, 0.5f}, 0)};
    m.texture_translations = {M2ModelKeys({0, 1000}, {0, 0, 0, 1, 0, 0})};
    m.texture_lookup = {0, 1, 2};
    m.texcoord_lookup = {0, 1};
    m.weight_lookup = {0};
    m.transform_lookup = {0};
    m.sequence_lookup = std::vector<uint16_t>(43, 0);
    m.sequence_lookup[42] = 2;
    m.global_sequences = {100, 0};
    m.sequences = {{0, 0, 1000, 0x20, {-1, -1, 0}, {1, 1, 2}},
                   {15, 1000, 1500, 0, {}, {}},
                   {4, 1500, 2500, 0x1, {-1, -1, 0}, {1, 1, 1.5f}}};
    m.bones.resize(2);
    m.bones[0].translation = M2ModelKeys({0, 500, 1000, 1500, 2500}, {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0});
    m.bones[1].flags = 0x8;
    m.bones[1].pivot = {1, 1, 0};
    m.bones[1].translation = M2ModelKeys({0, 1000}, {0, 0, 0, 1, 1, 1});
    m.bones[1].scale = M2ModelKeys({0, 50}, {1, 1, 1, 2, 2, 2}, 0);
    return m;
}

std::vector<uint8_t> m2_animated_model() {
    M2Writer w;
    w.array(0x14, 1, std::vector<uint8_t>{0xF4, 1, 0, 0});  // 500 ms
    ByteWriter seqs;
    seqs.u16(0).u16(0).u32(0).u32(1000).f32(1.5f).u32(0x20).u16(7).u16(0).u32(10).u32(20).u32(150);
    seqs.bytes(vec3_values({-1, -1, 0, 1, 1, 2})).f32(2).u16(0xFFFF).u16(0);
    seqs.u16(15).u16(0).u32(1000).u32(2000).f32(0).u32(0).zeros(16).zeros(24).f32(0).u16(0xFFFF).u16(0);
    w.array(0x1C, 2, seqs.data());
    w.array(0x24, 1, std::vector<uint8_t>{0, 0});

    ByteWriter quats;
    for (float f : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.7071f, 0.7071f, 0.0f, 0.7071f, 0.0f, 0.7071f}) quats.f32(f);
    const auto rotation = w.track(1, 0xFFFF, {{0, 1}, {2, 2}}, {0, 500, 1500}, quats.data());
    const auto translation = w.track(0, 0, {}, {0, 250}, vec3_values({0, 0, 0, 0, 0, 1}));
    ByteWriter bones;
    bones.i32(-1).u32(0x200).i16(-1).u16(0).bytes(w.empty_track()).bytes(rotation).bytes(w.empty_track());
    bones.bytes(vec3_values({0, 0, 1}));
    bones.i32(-1).u32(0x8).i16(0).u16(0).bytes(translation).bytes(rotation).bytes(w.empty_track());
    bones.bytes(vec3_values({0, 1, 1}));
    w.array(0x34, 2, bones.data());

    ByteWriter attachments;
    attachments.u32(0).u32(1).bytes(vec3_values({0, 0, 2})).bytes(w.empty_track());
    w.array(0x104, 1, attachments.data());
    w.array(0x10C, 1, std::vector<uint8_t>{0, 0});

    const uint32_t times = w.blob(std::vector<uint8_t>{0x64, 0, 0, 0, 0xDC, 5, 0, 0});  // 100, 1500
    ByteWriter events;
    for (const char* id : {"$CCH", "$WTB", "$WTT"}) {
        events.tag(id).u32(3).u32(1).bytes(vec3_values({0, 0, 1})).u16(0).u16(0xFFFF).u32(0).u32(0);
        events.u32(2).u32(times);
    }
    w.array(0x114, 3, events.data());

    ByteWriter light;
    light.u16(1).i16(1).bytes(vec3_values({0, 0, 3}));
    light.bytes(w.track(1, 0xFFFF, {}, {0}, vec3_values({1, 0.5f, 0})));
    light.bytes(w.track_f32({0}, {0.25f}));
    light.bytes(w.track(1, 0xFFFF, {}, {0}, vec3_values({0, 1, 0})));
    light.bytes(w.track_f32({0}, {0.75f}));
    light.bytes(w.track_f32({0}, {1}));
    light.bytes(w.track_f32({0}, {10}));
    light.bytes(w.track(0, 0xFFFF, {}, {0}, std::vector<uint8_t>{1}));
    w.array(0x11C, 1, light.data());
    return w.bytes();
}

}  // namespace korvath::testing
