#pragma once
// A script host for markup loads that records what the loader asks of it: chunks run, frames
// created and widgets built. A chunk whose code contains "error(" fails with "boom".

#include <string>
#include <vector>

#include "korvath/ui/loader/markup_load.hpp"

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
        return 1000 + created.size();
    }
    void build_widget(XmlLoadState&, const XmlElement&, FrameRef, std::string_view children_parent_name,
                      std::string_view parent_name, std::string_view label) override {
        built.push_back(std::string(label) + " " + std::string(children_parent_name) + " " + std::string(parent_name));
    }
    void load_font(XmlLoadState&, const XmlElement& font) override {
        const std::string* name = font.attribute("name");
        fonts.push_back(name ? *name : std::string());
    }
};

}  // namespace korvath::ui::loader
