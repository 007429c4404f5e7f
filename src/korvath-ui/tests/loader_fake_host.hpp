#pragma once
// A script host for markup loads that records what the loader asks of it: chunks run, frames
// created, widgets built and methods called. A chunk whose code contains "error(" fails with
// "boom"; a method named in `failing` fails with "no such method". With `build` set, widgets
// go through the markup widget builder. Frames it creates are globals under their names.

#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "korvath/ui/loader/markup_load.hpp"
#include "korvath/ui/loader/widget_builder.hpp"

namespace korvath::ui::loader {

struct FakeMarkupHost final : MarkupScriptHost {
    struct Chunk {
        std::string name;
        std::string code;
    };
    struct Created {
        std::string tag;
        std::optional<std::string> name;
        std::optional<FrameRef> parent;
    };
    std::vector<Chunk> chunks;
    std::vector<Created> created;
    std::vector<std::string> built;  // "label children_parent_name parent_name"
    std::vector<std::string> fonts;
    std::map<std::string, FrameRef, std::less<>> ui_globals;
    std::map<FrameRef, ParentNames> names;
    std::optional<CreateFrameError> create_error;
    bool build = false;
    std::vector<std::string> calls;  // "frame name: Method(args)", and anchors and loads
    std::set<std::string, std::less<>> failing;
    std::map<FrameRef, std::string> frame_names;

    std::vector<std::string> handlers;  // compiled bodies; HandlerRef n is handlers[n - 1]
    std::set<std::string, std::less<>> unsupported;

    std::string name_of(FrameRef frame) const {
        const auto it = frame_names.find(frame);
        return it == frame_names.end() ? "?" : it->second;
    }
    std::string text_of(const ReplayArg& arg) const {
        if (const auto* object = std::get_if<ObjectArg>(&arg)) return name_of(object->object);
        if (std::holds_alternative<NilArg>(arg)) return "nil";
        return std::visit([](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, ObjectArg> || std::is_same_v<T, NilArg>) {
                return std::string();
            } else {
                return fmt::format("{}", v);
            }
        }, arg);
    }

    std::optional<std::string> run_chunk(std::string_view chunk_name, std::string_view code) override {
        chunks.push_back({std::string(chunk_name), std::string(code)});
        if (code.find("error(") != std::string_view::npos) return "boom";
        return std::nullopt;
    }
    std::optional<FrameRef> find_ui_object(std::string_view global_name) override {
        if (const auto it = ui_globals.find(global_name); it != ui_globals.end()) return it->second;
        for (const auto& [frame, name] : frame_names) {
            if (name == global_name) return frame;
        }
        return std::nullopt;
    }
    ParentNames parent_names(FrameRef object) override { return names[object]; }
    std::expected<FrameRef, CreateFrameError> create_frame(std::string_view tag, const std::optional<std::string>& name,
                                                           std::optional<FrameRef> parent) override {
        if (create_error) return std::unexpected(*create_error);
        created.push_back({std::string(tag), name, parent});
        const FrameRef frame = 1000 + created.size();
        frame_names[frame] = name.value_or("<" + std::string(tag) + ">");
        return frame;
    }
    void build_widget(XmlLoadState& state, const XmlElement& element, FrameRef frame,
                      std::string_view children_parent_name, std::string_view parent_name,
                      std::string_view label) override {
        built.push_back(std::string(label) + " " + std::string(children_parent_name) + " " + std::string(parent_name));
        if (build) xml_build_widget(state, element, frame, children_parent_name, parent_name, label);
    }
    std::optional<std::string> call_method(FrameRef object, std::string_view method,
                                           std::span<const ReplayArg> args) override {
        std::string call = name_of(object) + ": " + std::string(method) + "(";
        for (size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + text_of(args[i]);
        calls.push_back(call + ")");
        if (failing.contains(method)) return "no such method";
        return std::nullopt;
    }
    std::optional<FrameRef> parent_of(FrameRef object) override {
        if (object <= 1000 || object > 1000 + created.size()) return std::nullopt;
        return created[object - 1001].parent;
    }
    std::optional<std::string> frame_name(FrameRef frame) override {
        const auto it = frame_names.find(frame);
        if (it == frame_names.end() || it->second.starts_with('<')) return std::nullopt;
        return it->second;
    }
    std::expected<HandlerRef, std::string> compile_handler(std::string_view chunk_name, std::string_view code) override {
        if (code.find("syntax") != std::string_view::npos) {
            return std::unexpected(fmt::format("[string \"{}\"]:1: unexpected symbol", chunk_name));
        }
        handlers.emplace_back(code);
        return handlers.size();
    }
    std::optional<std::string> set_script(FrameRef frame, std::string_view handler_name,
                                          std::optional<HandlerRef> handler) override {
        calls.push_back(fmt::format("{}: SetScript({}, {})", name_of(frame), handler_name,
                                    handler ? handlers[*handler - 1] : "nil"));
        if (unsupported.contains(handler_name)) return "unknown script";
        return std::nullopt;
    }
    std::optional<std::string> run_frame_script(FrameRef frame, HandlerRef handler) override {
        calls.push_back(fmt::format("{}: run {}", name_of(frame), handlers[handler - 1]));
        if (handlers[handler - 1].find("error(") != std::string::npos) return "boom";
        return std::nullopt;
    }
    void fire_on_show(FrameRef frame) override { calls.push_back(name_of(frame) + ": done"); }
    std::optional<std::string> define_font_object(std::string_view name) override {
        fonts.emplace_back(name);
        if (name == "Broken") return "no wrapper";
        return std::nullopt;
    }
};

// A fake host with an in-memory file tree and the state shared by its loads.
struct MarkupLoadFixture {
    FakeMarkupHost host;
    MemoryFileProvider files;
    MarkupShared shared;

    XmlLoadReport load(std::string_view path, std::string_view prefix = "") {
        return xml_load_file(path, host, files, shared, prefix);
    }
    XmlLoadState state(std::string path) { return {std::move(path), {}, {}, host, files, shared, "", {}, {}, 0}; }
};

}  // namespace korvath::ui::loader
