#include "korvath/ui/loader/widget_builder.hpp"

#include <array>

#include <fmt/format.h>

#include "korvath/ui/loader/value_readers.hpp"
#include "korvath/ui/text_readings.hpp"
#include "loader/widget_scripts.hpp"

namespace korvath::ui::loader {
namespace {

struct Build {
    XmlLoadState& state;
    const XmlElement& element;
    FrameRef frame;
    std::string_view label;

    void call(std::string_view method, std::initializer_list<ReplayArg> args) const {
        xml_replay(state, frame, method, std::span<const ReplayArg>(args.begin(), args.size()), label);
    }

    bool flag(std::string_view attribute) const {
        const std::string* value = element.attribute(attribute);
        return value && parse_flag_char(*value).value_or(false);
    }

    // A flag attribute that, when true, calls the method with true (or with nothing).
    void flag_call(std::string_view attribute, std::string_view method, bool with_argument = true) const {
        if (!flag(attribute)) return;
        if (with_argument) {
            call(method, {true});
        } else {
            call(method, {});
        }
    }

    void integer_call(std::string_view attribute, std::string_view method) const {
        const std::string* value = element.attribute(attribute);
        if (const auto n = value ? xml_integer(*value) : std::nullopt) call(method, {*n});
    }
};


void apply_frame_strata(const Build& b) {
    const std::string* strata = b.element.attribute("frameStrata");
    if (!strata) return;
    if (parse_frame_strata(*strata)) {
        b.call("SetFrameStrata", {*strata});
    } else {
        b.state.report.warnings.push_back(fmt::format("{}: Unknown frame strata: {}", b.label, *strata));
    }
}

void apply_hit_rect_insets(const Build& b) {
    const XmlElement* insets = b.element.child("HitRectInsets");
    if (!insets) return;
    const XmlElement* abs = insets->child("AbsInset");
    const XmlElement& source = abs ? *abs : *insets;
    const auto side = [&](std::string_view name) -> double {
        const std::string* value = source.attribute(name);
        return value ? xml_number(*value).value_or(0.0f) : 0.0f;
    };
    b.call("SetHitRectInsets", {side("left"), side("right"), side("top"), side("bottom")});
}

void apply_resize_bounds(const Build& b) {
    const XmlElement* bounds = b.element.child("ResizeBounds");
    if (!bounds) return;
    const XmlElement* min = bounds->child("MinResize");
    const XmlElement* max = bounds->child("MaxResize");
    const Point2 min_size = xml_read_abs_dimension_or_zero(min);
    const Point2 max_size = xml_read_abs_dimension_or_zero(max);
    b.call("SetMinResize", {double{min_size.x}, double{min_size.y}});
    b.call("SetMaxResize", {double{max_size.x}, double{max_size.y}});
}

void apply_layout(const Build& b, std::string_view parent_name) {
    apply_hit_rect_insets(b);
    apply_resize_bounds(b);
    b.flag_call("movable", "SetMovable");
    b.flag_call("resizable", "SetResizable");
    b.flag_call("toplevel", "SetToplevel");
    b.flag_call("enableKeyboard", "EnableKeyboard");
    xml_apply_sizes(b.state, b.element, b.frame, b.label, false);
    xml_apply_set_all_points(b.state, b.element, b.frame, b.label, false);
    xml_apply_anchors(b.state, b.element, b.frame, parent_name, b.label, false);
}

void build_child_frames(const Build& b, std::string_view children_parent_name) {
    if (b.state.frame_depth >= kMaxFrameDepth) {
        if (b.element.child("Frames")) {
            xml_report_error(b.state, fmt::format("{}: child frames nest deeper than {}; skipped", b.label, kMaxFrameDepth));
        }
        return;
    }
    ++b.state.frame_depth;
    for (const XmlElement& frames : b.element.children) {
        if (!equal_ignoring_ascii_case(frames.name, "Frames")) continue;
        for (const XmlElement& child : frames.children) {
            xml_create_frame(b.state, xml_complete_element(b.state, child), b.frame, children_parent_name);
        }
    }
    --b.state.frame_depth;
}

}  // namespace

void xml_build_widget(XmlLoadState& state, const XmlElement& element, FrameRef frame,
                      std::string_view children_parent_name, std::string_view parent_name, std::string_view label) {
    const Build b{state, element, frame, label};
    state.host.set_loading(frame, true);
    const size_t anchor_mark = state.pending_anchors.size();

    b.flag_call("hidden", "Hide", false);
    apply_frame_strata(b);
    b.integer_call("frameLevel", "SetFrameLevel");
    if (const std::string* alpha = element.attribute("alpha")) {
        if (const auto value = read_f32_text(*alpha)) b.call("SetAlpha", {double{*value}});
    }
    b.integer_call("id", "SetID");
    b.flag_call("clampedToScreen", "SetClampedToScreen");
    b.flag_call("enableMouse", "EnableMouse");
    apply_layout(b, parent_name);
    state.host.build_kind_parts(state, element, frame, children_parent_name, label);
    const std::optional<HandlerRef> on_load = xml_install_scripts(state, element, frame, label);
    xml_build_scroll_child(state, element, frame, children_parent_name, label);

    state.host.set_loading(frame, false);
    if (equal_ignoring_ascii_case(element.name, "GameTooltip")) state.host.bind_tooltip_lines(frame);
    build_child_frames(b, children_parent_name);
    // Anchors deferred during this build get one more try now that the children exist; a
    // record still unresolved is the applier's to report.
    std::vector<XmlAnchorRecord> retry(std::make_move_iterator(state.pending_anchors.begin() + anchor_mark),
                                       std::make_move_iterator(state.pending_anchors.end()));
    state.pending_anchors.resize(anchor_mark);
    for (XmlAnchorRecord& record : retry) xml_apply_anchor(state, std::move(record), false);
    xml_run_on_load(state, frame, on_load, label);
    state.host.fire_on_show(frame);
}

}  // namespace korvath::ui::loader
