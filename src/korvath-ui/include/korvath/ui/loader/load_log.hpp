#pragma once
// The interface load log: blocks of lines with a severity, whose header line stays only when
// something in the block went wrong or the log is verbose.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvath::ui::loader {

struct ScriptLogBlock {
    std::vector<std::string> lines;
    uint8_t level = 0;  // the highest level pushed or flushed in; 2 a failure
};

void log_block_push(ScriptLogBlock& block, uint8_t level, std::string line);
// Moves the lines into the outer block: bare when not verbose and the level is 0, otherwise
// under the header, raising the outer level.
void log_block_flush(ScriptLogBlock block, ScriptLogBlock& outer, bool verbose, std::string header);

// Lines of the log; paths show with "\" for every "/".
std::string log_line_toc(std::string_view path);
std::string log_line_file(std::string_view path);
std::string log_line_addon(std::string_view name);
std::string log_line_open_failed(std::string_view path, bool is_lua);
std::string log_line_xml_parse_failed(std::string_view path);
// "Interface\AddOns\{name}\{name}.toc"
std::string addon_toc_path(std::string_view name);

}  // namespace korvath::ui::loader
