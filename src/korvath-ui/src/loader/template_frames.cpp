#include <fmt/format.h>

#include "korvath/ui/loader/widget_builder.hpp"
#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::loader {
namespace {

std::optional<std::string> kind_note(const TemplateRegistry& registry, std::string_view label,
                                     std::string_view frame_type, std::string_view template_name) {
    const TemplateEntry* entry = template_get(registry, template_name);
    if (!entry) {
        return fmt::format(
            "{}: no template of that name is registered \u2014 the frame exists and is usable, but it is bare (only a "
            "`virtual=\"true\"` element is ever registered as a template)",
            label);
    }
    const std::string& tag = entry->element.name;
    if (equal_ignoring_ascii_case(tag, "FontString") || equal_ignoring_ascii_case(tag, "Texture")) {
        return fmt::format(
            "{}: '{}' is a <{}> REGION template, not a frame template; its frame-shaped content still applies, its "
            "region-only content cannot",
            label, template_name, tag);
    }
    if (!equal_ignoring_ascii_case(tag, frame_type)) {
        return fmt::format(
            "{0}: '{1}' is a <{2}>, but a {3} was created; the frame keeps the kind CreateFrame was given, so the "
            "<{2}>-only parts of the template do not apply",
            label, template_name, tag, frame_type);
    }
    return std::nullopt;
}

}  // namespace

XmlLoadReport create_frame_from_template(MarkupScriptHost& host, MarkupShared& shared, FrameRef frame,
                                         std::string_view frame_type, std::string_view template_name) {
    if (template_name.empty()) return {};
    const MemoryFileProvider no_files;
    XmlLoadState state{"", {}, {}, host, no_files, shared, "", {}, {}, 0};
    const ParentNames names = host.parent_names(frame);
    const std::string label = fmt::format("CreateFrame(\"{}\", \"{}\", inherits=\"{}\")", frame_type,
                                          names.own.value_or("<unnamed>"), template_name);
    if (auto note = kind_note(shared.templates, label, frame_type, template_name)) {
        state.report.warnings.push_back(std::move(*note));
    }
    const size_t before = state.report.warnings.size();
    const XmlElement resolved = xml_complete_element(state, inherits_element(frame_type, template_name));
    for (size_t i = before; i < state.report.warnings.size(); ++i) {
        state.report.warnings[i] = fmt::format("{}: {}", label, state.report.warnings[i]);
    }
    const std::string own_label = names.own && !names.own->empty() ? *names.own : fmt::format("<{}>", frame_type);
    const std::string children_parent_name = names.own && !names.own->empty() ? *names.own : names.ancestor;
    xml_build_widget(state, resolved, frame, children_parent_name, names.ancestor, own_label);
    return std::move(state.report);
}

}  // namespace korvath::ui::loader
