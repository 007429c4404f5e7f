#include <fmt/format.h>

#include "korvath/ui/loader/value_readers.hpp"
#include "korvath/ui/loader/widget_builder.hpp"
#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::loader {
namespace {

void replay(XmlLoadState& state, FrameRef object, std::string_view method, std::initializer_list<ReplayArg> args,
            std::string_view label, bool region) {
    const std::span<const ReplayArg> list(args.begin(), args.size());
    if (region) {
        xml_replay_region(state, object, method, list, label);
    } else {
        xml_replay(state, object, method, list, label);
    }
}


}  // namespace

void xml_apply_sizes(XmlLoadState& state, const XmlElement& element, FrameRef object, std::string_view label,
                     bool region) {
    for (const XmlElement& child : element.children) {
        if (!equal_ignoring_ascii_case(child.name, "Size")) continue;
        const AbsDimension size = xml_read_abs_dimension(child);
        if (size.x) replay(state, object, "SetWidth", {double{*size.x}}, label, region);
        if (size.y) replay(state, object, "SetHeight", {double{*size.y}}, label, region);
    }
}

void xml_apply_set_all_points(XmlLoadState& state, const XmlElement& element, FrameRef object, std::string_view label,
                              bool region) {
    const std::string* all = element.attribute("setAllPoints");
    if (all && equal_ignoring_ascii_case(*all, "true")) replay(state, object, "SetAllPoints", {}, label, region);
}

void xml_apply_anchors(XmlLoadState& state, const XmlElement& element, FrameRef object, std::string_view parent_name,
                       std::string_view label, bool region) {
    for (const XmlElement& anchors : element.children) {
        if (!equal_ignoring_ascii_case(anchors.name, "Anchors")) continue;
        for (const XmlElement& anchor : anchors.children) {
            if (!equal_ignoring_ascii_case(anchor.name, "Anchor")) continue;
            const std::string* point = anchor.attribute("point");
            if (!point) {
                state.report.warnings.push_back(
                    fmt::format("{}: {}<Anchor> without a point; skipped", label, region ? "region " : ""));
                continue;
            }
            const std::string* relative_point = anchor.attribute("relativePoint");
            const std::string* relative_to = anchor.attribute("relativeTo");
            const Point2 offset = xml_read_abs_dimension_or_zero(anchor.child("Offset"));
            xml_apply_anchor(state,
                             XmlAnchorRecord{*point, relative_point ? *relative_point : *point,
                                             relative_to ? std::optional(expand_parent_name(*relative_to, parent_name))
                                                         : std::nullopt,
                                             offset.x, offset.y, object,
                                             std::string(label), region},
                             true);
        }
    }
}

void xml_apply_anchor(XmlLoadState& state, XmlAnchorRecord record, bool defer_allowed) {
    std::optional<FrameRef> relative;
    if (!record.relative_to) {
        relative = state.host.parent_of(record.object);
    } else {
        relative = state.host.find_ui_object(*record.relative_to);
        if (!relative) {
            if (defer_allowed) {
                state.pending_anchors.push_back(std::move(record));
            } else {
                state.report.warnings.push_back(
                    fmt::format("{}: Couldn't find relative frame: {}", record.label, *record.relative_to));
            }
            return;
        }
    }
    const ReplayArg relative_arg = relative ? ReplayArg{ObjectArg{*relative}} : ReplayArg{NilArg{}};
    replay(state, record.object, "SetPoint",
           {record.point, relative_arg, record.relative_point, double{record.x}, double{record.y}}, record.label,
           record.region);
}

void xml_apply_region_layout(XmlLoadState& state, const XmlElement& element, FrameRef object,
                             std::string_view parent_name, std::string_view label, bool skip_text_attributes) {
    xml_apply_sizes(state, element, object, label, true);
    if (!skip_text_attributes) {
        if (const std::string* h = element.attribute("justifyH")) replay(state, object, "SetJustifyH", {*h}, label, true);
        if (const std::string* v = element.attribute("justifyV")) replay(state, object, "SetJustifyV", {*v}, label, true);
        if (const std::string* spacing = element.attribute("spacing"); spacing && !spacing->empty()) {
            replay(state, object, "SetSpacing", {double{parse_number_prefix(*spacing)}}, label, true);
        }
    }
    xml_apply_set_all_points(state, element, object, label, true);
    xml_apply_anchors(state, element, object, parent_name, label, true);
}

}  // namespace korvath::ui::loader
