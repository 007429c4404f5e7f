#pragma once
// Script file text as the engine runs it: a leading UTF-8 byte order mark and a first line
// starting with "#" are not script.

#include <string_view>

namespace korvath::ui {

// The text without a leading byte order mark and, when it then starts with "#", without that
// first line; its line feed stays when `keep_line_feed` (so line numbers stay right).
inline std::string_view script_text_body(std::string_view text, bool keep_line_feed) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!text.starts_with('#')) return text;
    const size_t newline = text.find('\n');
    if (newline == std::string_view::npos) return {};
    return text.substr(keep_line_feed ? newline : newline + 1);
}

}  // namespace korvath::ui
