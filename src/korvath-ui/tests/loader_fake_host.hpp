#pragma once
// A script host for markup loads that records what the loader asks of it: chunks run, frames
// created, widgets built and methods called. A chunk whose code contains "error(" fails with
// "boom"; a method named in `failing` fails with "no such method". With `build` set, widgets
// go through the markup widget builder. An anchor whose relative frame was not created yet
// is deferred.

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

    std::string frame_name(FrameRef frame) const {
        const auto it = frame_names.find(frame);
        return it == frame_names.end() ? "?" : it->second;
    }
    static std::string text_of(const ReplayArg& arg) {
        return std::visit([](const auto& v) { return fmt::format("{}", v); }, arg);
    }

    std::optional<std::string> run_chunk(std::string_view chunk_name, std::string_view code) override {
        chunks.push_back({std::string(chunk_name), std::string(code)});
        if (code.find("error(") != std::string_view::npos) return "boom";
        return std::nullopt;
    }
    std::optional<FrameRef> find_ui_object(std::string_view global_name) override {
        const auto it = ui_globals.find(global_name);
        return it == ui_globals.end() ? std::nullopt : std::optional<FrameRef>(it->second);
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
        std::string call = frame_name(object) + ": " + std::string(method) + "(";
        for (size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + text_of(args[i]);
        calls.push_back(call + ")");
        if (failing.contains(method)) return "no such method";
        return std::nullopt;
    }
    bool apply_anchor(XmlLoadState&, const XmlAnchorRecord& record, bool allow_defer) override {
        const bool known = !record.relative_to || std::any_of(frame_names.begin(), frame_names.end(), [&](const auto& f) {
            return f.second == *record.relative_to;
        });
        if (!known && allow_defer) return false;
        calls.push_back(fmt::format("{}: anchor {} {} {} {} {}{}", record.label, record.point, record.relative_point,
                                    record.relative_to.value_or("(parent)"), record.x, record.y,
                                    known ? "" : " missing"));
        return true;
    }
    void finish_load(XmlLoadState&, FrameRef frame, std::string_view) override {
        calls.push_back(frame_name(frame) + ": OnLoad");
    }
    void load_font(XmlLoadState&, const XmlElement& font) override {
        const std::string* name = font.attribute("name");
        fonts.push_back(name ? *name : std::string());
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
