#pragma once
// Two small but full models: a rigged and painted one with a skin profile (through M2Model), and
// an animated one (through M2Writer) whose bones rotate, whose events fire and whose light hangs
// on a bone chain. Seeds and tests start from them where a bare model reaches too little.

#include <cstdint>
#include <vector>

#include "korvath/testing/m2/m2_model.hpp"

namespace korvath::testing {

// Seven vertices on two bones, two texture units, colours, a weight, a texture transform, three
// sequences (stand, hands closed, a looping walk) and a billboarded bone with looping scale.
M2Model m2_painted_model();

// Two sequences (stand 0..1000, hands closed 1000..2000), a global sequence, a rotating root
// bone and a child on a global translation, three events with timestamps, an attachment and a
// light on the child bone.
std::vector<uint8_t> m2_animated_model();

}  // namespace korvath::testing
