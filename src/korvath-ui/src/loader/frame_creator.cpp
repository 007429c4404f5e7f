#include <fmt/format.h>

#include "korvath/ui/loader/markup_load.hpp"

namespace korvath::ui::loader {
namespace {

XmlElement complete(XmlLoadState& state, const XmlElement& element) {
    std::unordered_set<std::string> font_names;
    for (const auto& [name, font] : state.shared.fonts) font_names.insert(name);
    return resolve_inherits(element, registry_lookup(state.shared.templates), font_names, state.report.warnings);
}

}  // namespace

XmlElement xml_complete_element(XmlLoadState& state, const XmlElement& element) { return complete(state, element); }

XmlElement xml_complete_if_template(XmlLoadState& state, const XmlElement& element) {
    const std::string* inherits = element.attribute("inherits");
    if (!inherits || inherits->empty() || !template_contains(state.shared.templates, *inherits)) return element;
    return complete(state, element);
}

std::optional<FrameRef> xml_create_frame(XmlLoadState& state, const XmlElement& element, std::optional<FrameRef> parent,
                                         std::string_view parent_name) {
    if (!state.host.frame_kind(element.name)) {
        state.report.warnings.push_back(fmt::format("Unknown frame type: {}", element.name));
        return std::nullopt;
    }
    std::string inherited_name(parent_name);
    if (const std::string* parent_global = element.attribute("parent"); parent_global && !parent_global->empty()) {
        if (const auto found = state.host.find_ui_object(*parent_global)) {
            parent = found;
            const ParentNames names = state.host.parent_names(*found);
            inherited_name = names.own && !names.own->empty() ? *names.own : names.ancestor;
        } else {
            state.report.warnings.push_back(fmt::format("Couldn't find frame parent: {}", *parent_global));
            parent.reset();
            inherited_name = "Top";
        }
    }
    std::optional<std::string> name;
    if (const std::string* written = element.attribute("name")) name = expand_parent_name(*written, inherited_name);

    auto frame = state.host.create_frame(element.name, name, parent);
    if (!frame) {
        if (frame.error().global_missing) {
            xml_report_error(state, fmt::format("CreateFrame global missing: {}", frame.error().text));
        } else {
            const std::string name_part = name ? fmt::format(" name=\"{}\"", *name) : std::string();
            xml_report_error(state, fmt::format("CreateFrame(<{}{}>): {}", element.name, name_part, frame.error().text));
        }
        return std::nullopt;
    }
    ++state.report.frames_created;
    const std::string label = name ? *name : fmt::format("<{}>", element.name);
    if (state.shared.debugging()) {
        const std::string line = fmt::format("-- Creating {} named {}", element.name, label);
        state.report.log.push_back(line);
        state.report.notes.push_back(line);
    }
    const std::string children_parent_name = name ? *name : inherited_name;
    state.host.build_widget(state, element, *frame, children_parent_name, inherited_name, label);
    return *frame;
}

}  // namespace korvath::ui::loader
