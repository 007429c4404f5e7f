#include "korvath/ui/loader/value_readers.hpp"

#include <array>

#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::loader {
namespace {

std::optional<float> float_attribute(const XmlElement& element, std::string_view name) {
    const std::string* value = element.attribute(name);
    return value ? read_f32_text(*value) : std::nullopt;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

size_t skip_digits(std::string_view text, size_t pos) {
    while (pos < text.size() && is_digit(text[pos])) ++pos;
    return pos;
}

struct NamedNumber {
    std::string_view name;
    uint32_t number;
};

constexpr std::array<NamedNumber, 8> kStrata{{
    {"BACKGROUND", 1}, {"LOW", 2}, {"MEDIUM", 3}, {"HIGH", 4},
    {"DIALOG", 5}, {"FULLSCREEN", 6}, {"FULLSCREEN_DIALOG", 7}, {"TOOLTIP", 8},
}};

struct KindRow {
    std::string_view tag;
    WidgetKind kind;
};

constexpr std::array<KindRow, 22> kWidgetKinds{{
    {"FRAME", {FrameKind::Frame, false}},
    {"TAXIROUTEFRAME", {FrameKind::Frame, true}},
    {"WORLDFRAME", {FrameKind::WorldFrame, true}},
    {"BUTTON", {FrameKind::Button, false}},
    {"LOOTBUTTON", {FrameKind::LootButton, true}},
    {"CHECKBUTTON", {FrameKind::CheckButton, false}},
    {"EDITBOX", {FrameKind::EditBox, false}},
    {"STATUSBAR", {FrameKind::StatusBar, false}},
    {"SLIDER", {FrameKind::Slider, false}},
    {"SCROLLFRAME", {FrameKind::ScrollFrame, false}},
    {"MODEL", {FrameKind::Model, false}},
    {"MODELFFX", {FrameKind::Model, false}},
    {"PLAYERMODEL", {FrameKind::PlayerModel, true}},
    {"DRESSUPMODEL", {FrameKind::DressUpModel, true}},
    {"TABARDMODEL", {FrameKind::TabardModel, true}},
    {"MESSAGEFRAME", {FrameKind::MessageFrame, false}},
    {"SCROLLINGMESSAGEFRAME", {FrameKind::ScrollingMessageFrame, false}},
    {"COLORSELECT", {FrameKind::ColorSelect, false}},
    {"SIMPLEHTML", {FrameKind::SimpleHtml, false}},
    {"MOVIEFRAME", {FrameKind::MovieFrame, false}},
    {"GAMETOOLTIP", {FrameKind::GameTooltip, true}},
    {"MINIMAP", {FrameKind::Minimap, true}},
}};

}  // namespace

std::optional<bool> parse_flag_char(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char first = text.front();
    if (first == '0' || first == 'F' || first == 'N' || first == 'f' || first == 'n') return false;
    if ((first >= '1' && first <= '9') || first == 'T' || first == 'Y' || first == 't' || first == 'y') return true;
    if (equal_ignoring_ascii_case(text, "on") || equal_ignoring_ascii_case(text, "enabled")) return true;
    if (equal_ignoring_ascii_case(text, "off") || equal_ignoring_ascii_case(text, "disabled")) return false;
    return std::nullopt;
}

AbsDimension xml_read_abs_dimension(const XmlElement& element) {
    const XmlElement* child = element.child("AbsDimension");
    const XmlElement& source = child ? *child : element;
    return {float_attribute(source, "x"), float_attribute(source, "y")};
}

Point2 xml_read_abs_dimension_or_zero(const XmlElement* element) {
    if (!element) return {};
    const AbsDimension d = xml_read_abs_dimension(*element);
    return {d.x.value_or(0.0f), d.y.value_or(0.0f)};
}

std::optional<float> xml_read_abs_value(const XmlElement& element) {
    const XmlElement* child = element.child("AbsValue");
    return float_attribute(child ? *child : element, "val");
}

Rgba xml_read_color(const XmlElement& element) {
    return {float_attribute(element, "r").value_or(0.0f), float_attribute(element, "g").value_or(0.0f),
            float_attribute(element, "b").value_or(0.0f), float_attribute(element, "a").value_or(1.0f)};
}

uint32_t parse_outline(std::string_view text) {
    if (equal_ignoring_ascii_case(text, "THICK")) return 2;
    if (equal_ignoring_ascii_case(text, "NORMAL")) return 1;
    return 0;
}

float parse_number_prefix(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && std::string_view("\t\n\f\r ").find(text[start]) != std::string_view::npos) ++start;
    size_t end = start;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    end = skip_digits(text, end);
    if (end < text.size() && text[end] == '.') end = skip_digits(text, end + 1);
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && is_digit(text[exponent])) end = skip_digits(text, exponent);
    }
    return read_f32_text(text.substr(start, end - start)).value_or(0.0f);
}

std::optional<uint32_t> parse_frame_strata(std::string_view text) {
    const std::string_view trimmed = trim_unicode_whitespace(text);
    for (const NamedNumber& row : kStrata) {
        if (equal_ignoring_ascii_case(trimmed, row.name)) return row.number;
    }
    return std::nullopt;
}

std::optional<TextureFile> texture_file_and_wrap(const XmlElement& texture) {
    const std::string* file = texture.attribute("file");
    if (!file || file->empty()) return std::nullopt;
    TextureFile result{*file, false};
    constexpr std::array<std::pair<std::string_view, float>, 4> kCoords{
        {{"left", 0.0f}, {"right", 1.0f}, {"top", 0.0f}, {"bottom", 1.0f}}};
    for (const XmlElement& child : texture.children) {
        if (!equal_ignoring_ascii_case(child.name, "TexCoords")) continue;
        for (const auto& [name, fallback] : kCoords) {
            const std::string* value = child.attribute(name);
            const float coord = value && !value->empty() ? parse_number_prefix(*value) : fallback;
            if (coord < 0.0f || coord > 1.0f) {
                result.wrap = true;
                return result;
            }
        }
    }
    return result;
}

std::optional<WidgetKind> frame_type_from_name(std::string_view name) {
    return widget_kind_from_tag(trim_unicode_whitespace(name));
}

std::optional<WidgetKind> widget_kind_from_tag(std::string_view tag) {
    for (const KindRow& row : kWidgetKinds) {
        if (equal_ignoring_ascii_case(tag, row.tag)) return row.kind;
    }
    return std::nullopt;
}

}  // namespace korvath::ui::loader
