#pragma once
// Readers of the small values written in markup attributes and TOC directives. Element and
// attribute names match ignoring ASCII case, the first match counts, and no reader fails: an
// unreadable value is absent or takes its default.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "korvath/ui/loader/xml_document.hpp"
#include "korvath/ui/widgets/records.hpp"

namespace korvath::ui::loader {

// "" unset; a first character 0 F N f n false, 1-9 T Y t y true; otherwise the whole text
// (ASCII case ignored) "on"/"enabled" true, "off"/"disabled" false, anything else unset.
std::optional<bool> parse_flag_char(std::string_view text);

struct AbsDimension {
    std::optional<float> x;
    std::optional<float> y;
    friend bool operator==(const AbsDimension&, const AbsDimension&) = default;
};
// From the first AbsDimension child, or the element itself when it has none.
AbsDimension xml_read_abs_dimension(const XmlElement& element);
// The same with every absent coordinate (or element) as 0: offsets and resize bounds.
struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
};
Point2 xml_read_abs_dimension_or_zero(const XmlElement* element);
// The `val` of the first AbsValue child, or of the element itself when it has none.
std::optional<float> xml_read_abs_value(const XmlElement& element);

struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};
Rgba xml_read_color(const XmlElement& element);

// 2 THICK, 1 NORMAL, 0 anything else (ASCII case ignored).
uint32_t parse_outline(std::string_view text);
// The longest leading sign, digits, fraction and exponent after ASCII white space; 0 for none.
float parse_number_prefix(std::string_view text);
// BACKGROUND 1 .. TOOLTIP 8 after trimming, ASCII case ignored.
std::optional<uint32_t> parse_frame_strata(std::string_view text);

struct TextureFile {
    std::string file;
    bool wrap = false;  // a TexCoords value outside [0, 1]
    friend bool operator==(const TextureFile&, const TextureFile&) = default;
};
std::optional<TextureFile> texture_file_and_wrap(const XmlElement& texture);

struct WidgetKind {
    FrameKind kind = FrameKind::Frame;
    bool derived = false;  // exists only in the game-mode UI
    friend bool operator==(const WidgetKind&, const WidgetKind&) = default;
};
// The widget kind of a frame tag (ASCII case ignored), or none for any other tag.
std::optional<WidgetKind> widget_kind_from_tag(std::string_view tag);
// The same for a type name written by a script or a markup file: Unicode white space around it
// is ignored.
std::optional<WidgetKind> frame_type_from_name(std::string_view name);
inline std::optional<uint32_t> frame_strata_from_name(std::string_view name) { return parse_frame_strata(name); }

}  // namespace korvath::ui::loader
