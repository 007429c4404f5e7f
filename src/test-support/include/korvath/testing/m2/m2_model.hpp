#pragma once
// Builds whole M2 models for the render batch tests: vertices, skin profile 0 (its vertex list,
// triangles, submeshes and texture units), textures, materials, colours, transparencies,
// lookups, sequences and bones, written through M2Writer at the header slots the reader uses.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvath::testing {

struct M2ModelVertex {
    std::array<float, 3> position{};
    std::array<uint8_t, 4> weights{255, 0, 0, 0};
    std::array<uint8_t, 4> bones{};
    std::array<float, 3> normal{0, 0, 1};
    std::array<float, 2> uv{};
};

struct M2ModelUnit {
    uint16_t submesh = 0;
    uint16_t colour = 0xFFFF;
    uint16_t material = 0;
    uint16_t texture_count = 1;
    uint16_t texture_combo = 0;
    uint16_t texcoord_combo = 0;
    uint16_t weight_combo = 0xFFFF;
    uint16_t transform_combo = 0xFFFF;
};

struct M2ModelSubmesh {
    uint16_t id = 0;
    uint16_t index_start = 0;
    uint16_t index_count = 0;
};

// Keys as (ms, value); a track without keys is written empty.
struct M2ModelKeys {
    M2ModelKeys() = default;
    M2ModelKeys(std::vector<uint32_t> t, std::vector<float> v, uint16_t global = 0xFFFF)
        : times(std::move(t)), values(std::move(v)), global_sequence(global) {}

    std::vector<uint32_t> times;
    std::vector<float> values;  // 1 or 3 per key
    uint16_t global_sequence = 0xFFFF;
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
};

struct M2ModelColour {
    M2ModelKeys colour;  // 3 values per key
    M2ModelKeys alpha;   // 1 value per key, 0..1 (stored as i16 fixed point)
};

struct M2ModelSequence {
    uint16_t id = 0;
    uint32_t start = 0;
    uint32_t end = 0;
    uint32_t flags = 0;
    std::array<float, 3> bounds_min{};
    std::array<float, 3> bounds_max{};
};

struct M2ModelBone {
    uint32_t flags = 0;
    std::array<float, 3> pivot{};
    M2ModelKeys translation;  // 3 values per key
    M2ModelKeys scale;        // 3 values per key
};

struct M2ModelTexture {
    uint32_t type = 0;
    uint32_t flags = 3;
    std::string name;
};

struct M2Model {
    uint32_t version = 256;
    std::vector<M2ModelVertex> vertices;
    std::vector<uint16_t> skin_vertices;  // empty: 0 .. vertex count - 1
    std::vector<uint16_t> triangles;
    std::vector<M2ModelSubmesh> submeshes;
    std::vector<M2ModelUnit> units;
    std::vector<M2ModelTexture> textures;
    std::vector<std::pair<uint16_t, uint16_t>> materials;  // (flags, blend mode)
    std::vector<M2ModelColour> colours;
    std::vector<M2ModelKeys> transparencies;
    std::vector<M2ModelKeys> texture_translations;  // one texture transform each, 3 values per key
    std::vector<uint16_t> texture_lookup, texcoord_lookup, weight_lookup, transform_lookup, sequence_lookup;
    std::vector<uint32_t> global_sequences;
    std::vector<M2ModelSequence> sequences;
    std::vector<M2ModelBone> bones;
    std::array<float, 3> bounds_min{-1, -1, -1};
    std::array<float, 3> bounds_max{1, 1, 1};
    float bounds_radius = 1.0f;
    bool with_skin = true;
};

std::vector<uint8_t> m2_model_bytes(const M2Model& model);

// One 68-byte animation sequence record as m2_model_bytes() writes it.
std::vector<uint8_t> m2_sequence_record(const M2ModelSequence& sequence);
// A sequence record of id, start and end (ms); the rest zero.
inline std::vector<uint8_t> m2_sequence_record(uint16_t id, uint32_t start, uint32_t end) {
    return m2_sequence_record(M2ModelSequence{.id = id, .start = start, .end = end});
}

}  // namespace korvath::testing
