#pragma once
// What a markup load needs from outside: the files it reads, and the UI script state it runs
// scripts in and makes frames through. The script host provides both; tests use fakes.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "korvath/ui/loader/value_readers.hpp"

namespace korvath::ui::loader {

struct XmlLoadState;
struct XmlAnchorRecord;

// Gives the bytes of an interface file by its normalised path, or nothing. A provider
// refuses any path that is absolute or climbs out of its root.
class MarkupFileProvider {
public:
    virtual ~MarkupFileProvider() = default;
    virtual std::optional<std::string> read(std::string_view path) const = 0;
};

// Files held in memory (the built-in add-ons, tests).
class MemoryFileProvider final : public MarkupFileProvider {
public:
    void add(std::string path, std::string bytes) { files_.insert_or_assign(std::move(path), std::move(bytes)); }
    std::optional<std::string> read(std::string_view path) const override;

private:
    std::map<std::string, std::string, std::less<>> files_;
};

// Files under a folder on disk (the AddOns folder), read-only. A path whose canonical form
// leaves the folder (through "..", or a link) is refused, and so is a file past the size cap.
class FolderFileProvider final : public MarkupFileProvider {
public:
    static constexpr uintmax_t kMaxFileBytes = 64u << 20;
    explicit FolderFileProvider(std::filesystem::path root);
    std::optional<std::string> read(std::string_view path) const override;

private:
    std::filesystem::path root_;  // canonical, or empty when the folder does not exist
};

// Whether a path stays inside a provider's root: not absolute, no ".." segment.
bool provider_path_allowed(std::string_view path);

struct ParentNames {
    std::optional<std::string> own;  // GetName(), none when it fails or gives nil
    std::string ancestor = "Top";    // the nearest named ancestor through GetParent()
};

// A UI object held on the script side (a frame made by CreateFrame, or a parent global).
using FrameRef = uint64_t;

// A script object passed as an argument.
struct ObjectArg {
    FrameRef object = 0;
    friend bool operator==(const ObjectArg&, const ObjectArg&) = default;
};

struct NilArg {
    friend bool operator==(const NilArg&, const NilArg&) = default;
};

// An argument of a replayed method call: a text, a number, an integer, a flag, an object or nil.
using ReplayArg = std::variant<std::string, double, int64_t, bool, ObjectArg, NilArg>;

// A compiled script handler held on the script side.
using HandlerRef = uint64_t;

struct CreateFrameError {
    bool global_missing = false;  // the global CreateFrame could not be looked up
    std::string text;
};

class MarkupScriptHost {
public:
    virtual ~MarkupScriptHost() = default;
    // Compiles and runs a chunk with no arguments in the global environment; the error text.
    virtual std::optional<std::string> run_chunk(std::string_view chunk_name, std::string_view code) = 0;
    // The frame kind of a tag when the current UI mode offers it.
    virtual std::optional<WidgetKind> frame_kind(std::string_view tag) { return widget_kind_from_tag(tag); }
    // The global of that name when it is a UI object whose frame or region is alive.
    virtual std::optional<FrameRef> find_ui_object(std::string_view global_name) = 0;
    virtual ParentNames parent_names(FrameRef object) = 0;
    virtual std::expected<FrameRef, CreateFrameError> create_frame(std::string_view tag,
                                                                   const std::optional<std::string>& name,
                                                                   std::optional<FrameRef> parent) = 0;
    // Replays the element's attributes and children on the new frame, makes its children and
    // regions, runs its scripts and finally its OnLoad.
    virtual void build_widget(XmlLoadState& state, const XmlElement& element, FrameRef frame,
                              std::string_view children_parent_name, std::string_view parent_name,
                              std::string_view label) = 0;
    // Makes the script object of the font of that name (once per name) and sets the global of
    // that name to it when the global is nil; the error's text when it cannot be made.
    virtual std::optional<std::string> define_font_object(std::string_view name) = 0;

    // What the widget builder (xml_build_widget) asks of the script state.
    // Calls object:method(args...); the display text of the error when the call fails.
    virtual std::optional<std::string> call_method(FrameRef object, std::string_view method,
                                                   std::span<const ReplayArg> args) = 0;
    // The frame's loading flag: layout waits while it is set.
    virtual void set_loading(FrameRef, bool) {}
    // object:GetParent(); none when it fails or gives nil.
    virtual std::optional<FrameRef> parent_of(FrameRef object) = 0;
    // The builder's steps that still live with the script runtime: backdrop, layers, font
    // strings, title region and the kind's own parts.
    virtual void build_kind_parts(XmlLoadState&, const XmlElement&, FrameRef, std::string_view /*children_parent_name*/,
                                  std::string_view /*label*/) {}
    // GetName(); none when it fails or gives nil.
    virtual std::optional<std::string> frame_name(FrameRef frame) = 0;
    // Compiles a handler body under the chunk name (recording the current taint source with
    // the function); the compile error's text on failure.
    virtual std::expected<HandlerRef, std::string> compile_handler(std::string_view chunk_name, std::string_view code) = 0;
    virtual void release_handler(HandlerRef) {}
    // frame:SetScript(name, handler or nil); the error's display text on failure.
    virtual std::optional<std::string> set_script(FrameRef frame, std::string_view handler_name,
                                                  std::optional<HandlerRef> handler) = 0;
    // Marks the frame as wanting character or key input for OnChar, OnKeyDown and OnKeyUp.
    virtual std::optional<std::string> enable_key_script(FrameRef, std::string_view /*handler_name*/) {
        return std::nullopt;
    }
    // A GameTooltip takes its {name}TextLeft{i} and {name}TextRight{i} font strings as lines.
    virtual void bind_tooltip_lines(FrameRef) {}
    // Runs the handler as a frame script (this = the frame, no event, no arguments).
    virtual std::optional<std::string> run_frame_script(FrameRef frame, HandlerRef handler) = 0;
    // Fires OnShow when the frame's own shown flag is set and it is not loading.
    virtual void fire_on_show(FrameRef) {}
};

}  // namespace korvath::ui::loader
