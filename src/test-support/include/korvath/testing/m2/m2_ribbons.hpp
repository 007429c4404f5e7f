#pragma once
// Builds ribbon emitters of M2 models for tests: the 220-byte emitter record with its tracks
// and index lists written through an M2Writer, and a small model that carries them.

#include <cstdint>
#include <vector>

#include "korvath/testing/m2/m2_model.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::testing {

struct M2RibbonSpec {
    uint16_t texture_index = 0;
    uint16_t material_index = 0;
    float lifetime = 1;
    uint16_t rows = 2;
    std::vector<uint8_t> visibility;  // a whole track header, or empty
};

// One emitter record: bone 5 at (1, 2, 3), one texture and one material index, no colour keys,
// alpha keys (0, 100, 300, 500 ms) of 0, 1, 0, 1, height above 4, no height below, 30 edges
// a second, gravity -1, `rows` rows and no columns, texture slot 3.
std::vector<uint8_t> m2_ribbon_record(M2Writer& w, const M2RibbonSpec& spec);

// A model with two textures ("r.blp", then a creature skin), render flags of blends 2 and 5,
// sequences (7, 100..300), (7, 0..50), (8, 200..1200) and the given ribbons; `count_override`
// (when not 0) is written as the ribbon count.
std::vector<uint8_t> m2_ribbon_model(const std::vector<M2RibbonSpec>& ribbons,
                                     uint32_t count_override = 0);

}  // namespace korvath::testing
