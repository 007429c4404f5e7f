#include "korvath/ui/loader/font_objects.hpp"

#include <fmt/format.h>

#include "korvath/ui/loader/markup_load.hpp"
#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::loader {
namespace {

const XmlElement* last_child(const XmlElement& element, std::string_view name) {
    const XmlElement* found = nullptr;
    for (const XmlElement& child : element.children) {
        if (equal_ignoring_ascii_case(child.name, name)) found = &child;
    }
    return found;
}

uint8_t justification(std::string_view value, std::string_view low, std::string_view high) {
    if (equal_ignoring_ascii_case(value, low)) return 0;
    if (equal_ignoring_ascii_case(value, high)) return 2;
    return 1;
}


}  // namespace

std::optional<FontSettings> read_font_settings(const XmlElement& font) {
    const std::string* name = font.attribute("name");
    if (!name) return std::nullopt;
    FontSettings settings;
    settings.name = *name;
    if (const std::string* file = font.attribute("font")) settings.file = *file;
    if (const XmlElement* height = last_child(font, "FontHeight")) settings.height = xml_read_abs_value(*height);
    if (const XmlElement* color = last_child(font, "Color")) settings.color = xml_read_color(*color);
    if (const XmlElement* shadow = last_child(font, "Shadow")) {
        const Point2 offset = xml_read_abs_dimension_or_zero(shadow->child("Offset"));
        const XmlElement* color = shadow->child("Color");
        settings.shadow = FontShadow{offset.x, offset.y, color ? xml_read_color(*color) : Rgba{}};
    }
    if (const std::string* outline = font.attribute("outline")) settings.outline = parse_outline(*outline);
    if (const std::string* mono = font.attribute("monochrome")) settings.monochrome = !mono->empty();
    for (const auto& [key, value] : font.attributes) {
        if (equal_ignoring_ascii_case(key, "spacing") && !value.empty()) {
            settings.spacing = parse_number_prefix(value);
            break;
        }
    }
    if (const std::string* h = font.attribute("justifyH")) settings.justify_h = justification(*h, "LEFT", "RIGHT");
    if (const std::string* v = font.attribute("justifyV")) settings.justify_v = justification(*v, "TOP", "BOTTOM");
    return settings;
}

void xml_load_font(XmlLoadState& state, const XmlElement& font) {
    const std::string* name = font.attribute("name");
    if (!name) return;
    const auto& fonts = state.shared.fonts;
    const TemplateLookup lookup = [&fonts](std::string_view inherited) -> const XmlElement* {
        if (const auto exact = fonts.find(std::string(inherited)); exact != fonts.end()) return &exact->second;
        for (const auto& [defined, element] : fonts) {
            if (equal_ignoring_ascii_case(defined, inherited)) return &element;
        }
        return nullptr;
    };
    XmlElement completed = resolve_inherits(font, lookup, state.report.warnings);
    const std::string font_name = *name;
    state.shared.font_settings.insert_or_assign(ascii_lower_text(font_name), *read_font_settings(completed));
    state.shared.fonts.insert_or_assign(font_name, std::move(completed));
    if (auto error = state.host.define_font_object(font_name)) {
        state.report.warnings.push_back(fmt::format("<Font name=\"{}\">: {}", font_name, *error));
    }
}

}  // namespace korvath::ui::loader
