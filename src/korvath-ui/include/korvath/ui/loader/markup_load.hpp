#pragma once
// The markup loader core: one load of an interface markup document, walking its top-level
// items in order, following includes, running scripts, registering templates and making
// frames. Problems never stop a load; each becomes a line in a list of the load state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "korvath/ui/loader/font_objects.hpp"
#include "korvath/ui/loader/markup_host.hpp"
#include "korvath/ui/loader/templates.hpp"
#include "korvath/ui/loader/xml_document.hpp"

namespace korvath::ui::loader {

// Deepest include nesting followed.
inline constexpr size_t kMaxIncludeDepth = 64;
// Deepest nesting of child frames built (templates may name themselves through children).
inline constexpr size_t kMaxFrameDepth = 256;

// What outlives one load and is shared by all loads of a script state.
struct MarkupShared {
    TemplateRegistry templates;
    std::unordered_map<std::string, XmlElement> fonts;  // font objects defined so far, by name
    std::unordered_map<std::string, FontSettings> font_settings;  // by ASCII-lower-cased name
    std::optional<std::string> current_addon;           // the add-on being loaded
    int32_t debug_level = 0;                            // markup debugging is on at 1 and above
    bool debugging() const { return debug_level >= 1; }
};

// What a load hands back.
struct XmlLoadReport {
    std::vector<std::string> warnings;
    std::vector<std::string> script_errors;
    std::vector<std::string> script_error_texts;  // the bare error of each script error
    std::vector<std::string> missing;
    std::vector<std::string> notes;
    std::vector<std::string> log;
    uint8_t severity = 0;  // 0 none, 1 a markup problem, 2 a missing or unparsable file
    uint64_t frames_created = 0;
};

// An anchor from markup waiting to be applied (its relative frame may not exist yet).
struct XmlAnchorRecord {
    std::string point;
    std::string relative_point;
    std::optional<std::string> relative_to;  // none: the frame's parent
    float x = 0.0f;
    float y = 0.0f;
    FrameRef object = 0;
    std::string label;
    bool region = false;  // selects the message prefix
    friend bool operator==(const XmlAnchorRecord&, const XmlAnchorRecord&) = default;
};

struct XmlLoadState {
    std::string path;  // of the document being walked; follows includes
    XmlLoadReport report;
    std::unordered_set<std::string> once_keys;
    MarkupScriptHost& host;
    const MarkupFileProvider& provider;
    MarkupShared& shared;
    std::string display_prefix;
    std::vector<std::string> walking;  // the paths of the documents being walked, outermost first
    std::vector<XmlAnchorRecord> pending_anchors;
    size_t frame_depth = 0;  // child frames being built inside each other

    void raise_severity(uint8_t at_least) { report.severity = std::max(report.severity, at_least); }
    std::string display_path(std::string_view of) const;
};

// Reads, parses and walks one file; the file's own absence or parse failure is reported as
// for an include of it.
XmlLoadReport xml_load_file(std::string_view path, MarkupScriptHost& host, const MarkupFileProvider& provider,
                            MarkupShared& shared, std::string_view display_prefix);

void xml_load_document(XmlLoadState& state, const UiDocument& document);

// Runs Lua text as a chunk named "@" and the display path of `path`.
std::optional<std::string> xml_run_lua_text(XmlLoadState& state, std::string_view text, std::string_view path);

// The element completed from its templates; warnings go to the state.
XmlElement xml_complete_element(XmlLoadState& state, const XmlElement& element);
// The same when the first `inherits` names a registered template, else an unchanged copy.
XmlElement xml_complete_if_template(XmlLoadState& state, const XmlElement& element);

std::optional<FrameRef> xml_create_frame(XmlLoadState& state, const XmlElement& element, std::optional<FrameRef> parent,
                                         std::string_view parent_name);

void xml_report_error(XmlLoadState& state, std::string message);
void xml_report_script_error(XmlLoadState& state, std::string message, std::string error_text);

// Lines of the interface load log.
std::string xml_log_missing_line(std::string_view display_path, bool is_lua);
std::string xml_log_parse_failed_line(std::string_view display_path);
std::string xml_log_file_header_line(std::string_view display_path);
// Appends a nested document's log to the outer one: as it is when debugging is off and the
// nested severity is 0, otherwise after the header line, raising the outer severity.
void xml_log_merge(std::vector<std::string> nested, uint8_t nested_severity, std::vector<std::string>& outer,
                   uint8_t& outer_severity, bool debugging, std::string header);

}  // namespace korvath::ui::loader
