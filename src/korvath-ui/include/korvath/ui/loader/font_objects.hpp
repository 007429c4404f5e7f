#pragma once
// Font objects defined by top-level Font elements: completed from the fonts they inherit,
// read into settings, kept by name, and published as script globals.

#include <cstdint>
#include <optional>
#include <string>

#include "korvath/ui/loader/value_readers.hpp"
#include "korvath/ui/loader/xml_document.hpp"

namespace korvath::ui::loader {

struct XmlLoadState;

struct FontShadow {
    float x = 0.0f;
    float y = 0.0f;
    Rgba color;
    friend bool operator==(const FontShadow&, const FontShadow&) = default;
};

struct FontSettings {
    std::string name;
    std::optional<std::string> file;
    std::optional<float> height;
    std::optional<Rgba> color;
    std::optional<FontShadow> shadow;
    uint32_t outline = 0;  // 1 NORMAL, 2 THICK
    bool monochrome = false;
    std::optional<float> spacing;
    std::optional<uint8_t> justify_h;  // 0 LEFT, 1 centre, 2 RIGHT
    std::optional<uint8_t> justify_v;  // 0 TOP, 1 middle, 2 BOTTOM
    friend bool operator==(const FontSettings&, const FontSettings&) = default;
};

// The settings a completed Font element gives; none without a name.
std::optional<FontSettings> read_font_settings(const XmlElement& font);

// Completes the Font element from the fonts defined so far, stores its settings and its
// element, and has the host publish the font object.
void xml_load_font(XmlLoadState& state, const XmlElement& font);

}  // namespace korvath::ui::loader
