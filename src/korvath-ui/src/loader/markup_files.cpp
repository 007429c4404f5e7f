#include <fmt/format.h>

#include "korvath/ui/loader/load_log.hpp"
#include "korvath/ui/loader/load_paths.hpp"
#include "korvath/ui/loader/markup_load.hpp"

namespace korvath::ui::loader {

bool provider_path_allowed(std::string_view path) {
    if (path.starts_with('/') || path.starts_with('\\')) return false;
    const std::string normalised = resolve_ui_path(std::nullopt, path);
    return normalised != ".." && !normalised.starts_with("../");
}

std::optional<std::string> MemoryFileProvider::read(std::string_view path) const {
    if (!provider_path_allowed(path)) return std::nullopt;
    const auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

std::string XmlLoadState::display_path(std::string_view of) const { return ui_display_path(display_prefix, of); }

// The markup loader's lines take display paths (already "\"-separated), so converting again
// leaves them as they are.
std::string xml_log_missing_line(std::string_view display_path, bool is_lua) {
    return log_line_open_failed(display_path, is_lua);
}

std::string xml_log_parse_failed_line(std::string_view display_path) { return log_line_xml_parse_failed(display_path); }

std::string xml_log_file_header_line(std::string_view display_path) { return log_line_file(display_path); }

void xml_log_merge(std::vector<std::string> nested, uint8_t nested_severity, std::vector<std::string>& outer,
                   uint8_t& outer_severity, bool debugging, std::string header) {
    ScriptLogBlock outer_block{std::move(outer), outer_severity};
    log_block_flush(ScriptLogBlock{std::move(nested), nested_severity}, outer_block, debugging, std::move(header));
    outer = std::move(outer_block.lines);
    outer_severity = outer_block.level;
}

void xml_report_error(XmlLoadState& state, std::string message) {
    state.report.script_error_texts.push_back(message);
    state.report.script_errors.push_back(std::move(message));
}

void xml_report_script_error(XmlLoadState& state, std::string message, std::string error_text) {
    state.report.script_errors.push_back(std::move(message));
    state.report.script_error_texts.push_back(std::move(error_text));
}

}  // namespace korvath::ui::loader
