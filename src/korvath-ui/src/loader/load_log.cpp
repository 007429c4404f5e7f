#include "korvath/ui/loader/load_log.hpp"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "korvath/ui/loader/load_paths.hpp"

namespace korvath::ui::loader {

void log_block_push(ScriptLogBlock& block, uint8_t level, std::string line) {
    block.lines.push_back(std::move(line));
    block.level = std::max(block.level, level);
}

void log_block_flush(ScriptLogBlock block, ScriptLogBlock& outer, bool verbose, std::string header) {
    if (verbose || block.level != 0) {
        outer.lines.push_back(std::move(header));
        outer.level = std::max(outer.level, block.level);
    }
    outer.lines.insert(outer.lines.end(), std::make_move_iterator(block.lines.begin()),
                       std::make_move_iterator(block.lines.end()));
}

std::string log_line_toc(std::string_view path) {
    return "** Loading table of contents " + ui_display_path("", path);
}
std::string log_line_file(std::string_view path) { return "++ Loading file " + ui_display_path("", path); }
std::string log_line_addon(std::string_view name) { return fmt::format("Loading add-on {}", name); }
std::string log_line_open_failed(std::string_view path, bool is_lua) {
    return (is_lua ? "Error loading " : "Couldn't open ") + ui_display_path("", path);
}
std::string log_line_xml_parse_failed(std::string_view path) {
    return "Couldn't parse XML in " + ui_display_path("", path);
}
std::string addon_toc_path(std::string_view name) { return fmt::format("Interface\\AddOns\\{0}\\{0}.toc", name); }

}  // namespace korvath::ui::loader
