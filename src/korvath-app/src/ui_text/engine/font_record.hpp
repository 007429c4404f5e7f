#pragma once
// One loaded font face of the text engine.

#include <cstdint>
#include <memory>
#include <string>

#include "ui_text/engine/glyph_run.hpp"
#include "ui_text/engine/sfnt_face.hpp"

namespace korvath::app::ui_text::engine {

struct FontRecord {
    std::string path;    // as the caller first gave it
    std::string family;  // the shaping library's first family name for the face
    FaceId face_id;
    std::shared_ptr<const SfntFace> own_face;  // absent when the engine's own parse failed
    float ascender_ratio = 0.794f;
    uint16_t weight = 400;
    uint16_t cmap_subtable = 0;
    uint8_t style = 0;
    uint8_t stretch = 5;
};

}  // namespace korvath::app::ui_text::engine
