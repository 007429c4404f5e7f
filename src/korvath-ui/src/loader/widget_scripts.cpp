#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "korvath/ui/loader/widget_builder.hpp"
#include "korvath/ui/text_readings.hpp"
#include "loader/widget_scripts.hpp"

namespace korvath::ui::loader {
namespace {

constexpr std::array<std::string_view, 5> kMouseHandlers{"OnEnter", "OnLeave", "OnMouseUp", "OnMouseDown", "OnDragStart"};

bool named(std::string_view name, std::string_view expected) { return equal_ignoring_ascii_case(name, expected); }

// Compiles and installs one handler; answers the function when it was installed.
std::optional<HandlerRef> install_handler(XmlLoadState& state, FrameRef frame, const XmlElement& handler,
                                          std::string_view frame_name, std::string_view label) {
    const std::string& tag = handler.name;
    std::optional<HandlerRef> function;
    if (!handler.text.empty()) {
        auto compiled = state.host.compile_handler(fmt::format("{}:{}", frame_name, tag), handler.text);
        if (!compiled) {
            std::string message = fmt::format("{}: compiling <{}>: {}", label, tag, compiled.error());
            xml_report_script_error(state, std::move(message), std::move(compiled.error()));
            return std::nullopt;
        }
        function = *compiled;
    }
    if (auto error = state.host.set_script(frame, tag, function)) {
        xml_warn_once(state, "script:" + tag, fmt::format("{}: SetScript(\"{}\") unsupported in v1: {}", label, tag, *error));
        if (function) state.host.release_handler(*function);
        return std::nullopt;
    }
    const auto switch_on = [&](std::string_view method) {
        const ReplayArg on[] = {true};
        xml_replay(state, frame, method, on, label);
    };
    if (std::any_of(kMouseHandlers.begin(), kMouseHandlers.end(), [&](std::string_view m) { return named(tag, m); })) {
        switch_on("EnableMouse");
    } else if (named(tag, "OnMouseWheel")) {
        switch_on("EnableMouseWheel");
    }
    if (auto error = state.host.enable_key_script(frame, tag)) {
        xml_report_error(state, fmt::format("{}: {}: {}", label, tag, *error));
    }
    return function;
}

}  // namespace

std::optional<HandlerRef> xml_install_scripts(XmlLoadState& state, const XmlElement& element, FrameRef frame,
                                              std::string_view label) {
    std::optional<HandlerRef> on_load;
    for (const XmlElement& scripts : element.children) {
        if (!named(scripts.name, "Scripts")) continue;
        const std::string frame_name = state.host.frame_name(frame).value_or("<unnamed>");
        for (const XmlElement& handler : scripts.children) {
            const auto installed = install_handler(state, frame, handler, frame_name, label);
            if (!installed) continue;
            if (named(handler.name, "OnLoad")) {
                if (on_load) state.host.release_handler(*on_load);
                on_load = installed;
            } else {
                state.host.release_handler(*installed);
            }
        }
    }
    return on_load;
}

void xml_build_scroll_child(XmlLoadState& state, const XmlElement& element, FrameRef frame,
                            std::string_view children_parent_name, std::string_view label) {
    if (!named(element.name, "ScrollFrame")) return;
    for (const XmlElement& scroll_child : element.children) {
        if (!named(scroll_child.name, "ScrollChild")) continue;
        if (scroll_child.children.empty()) {
            xml_report_error(state, fmt::format("{}: <ScrollChild> is empty \u2014 the reference errors here, and a "
                                                "ScrollFrame with no child has no scroll range at all",
                                                label));
            continue;
        }
        const auto child = xml_create_frame(state, xml_complete_element(state, scroll_child.children.front()), frame,
                                            children_parent_name);
        if (!child) continue;
        const ReplayArg arg[] = {ObjectArg{*child}};
        if (auto error = state.host.call_method(frame, "SetScrollChild", arg)) {
            xml_report_error(state, fmt::format("{}: <ScrollChild>: {}", label, *error));
        }
    }
}

void xml_run_on_load(XmlLoadState& state, FrameRef frame, std::optional<HandlerRef> on_load, std::string_view label) {
    if (!on_load) return;
    if (auto error = state.host.run_frame_script(frame, *on_load)) {
        std::string message = fmt::format("{}: OnLoad: {}", label, *error);
        xml_report_script_error(state, std::move(message), std::move(*error));
    }
    state.host.release_handler(*on_load);
}

}  // namespace korvath::ui::loader
