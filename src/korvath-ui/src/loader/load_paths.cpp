#include "korvath/ui/loader/load_paths.hpp"

#include <vector>

#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::loader {

std::string resolve_ui_path(std::optional<std::string_view> base_directory, std::string_view reference) {
    std::string joined(reference);
    for (char& c : joined) c = c == '\\' ? '/' : c;
    if (base_directory && !joined.starts_with('/')) joined = std::string(*base_directory) + "/" + joined;

    std::vector<std::string_view> kept;
    std::string_view rest = joined;
    while (!rest.empty()) {
        const size_t cut = std::min(rest.find('/'), rest.size());
        const std::string_view segment = rest.substr(0, cut);
        rest.remove_prefix(std::min(cut + 1, rest.size()));
        if (segment.empty() || segment == ".") continue;
        if (segment == ".." && !kept.empty() && kept.back() != "..") {
            kept.pop_back();
        } else {
            kept.push_back(segment);
        }
    }
    std::string path;
    for (const std::string_view segment : kept) {
        if (!path.empty()) path.push_back('/');
        path.append(segment);
    }
    return path;
}

std::optional<std::string_view> ui_path_directory(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return path.substr(0, slash);
}

std::string ui_display_path(std::string_view prefix, std::string_view path) {
    std::string display(prefix);
    display.append(path);
    for (char& c : display) c = c == '/' ? '\\' : c;
    return display;
}

bool is_lua_path(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot != std::string_view::npos && equal_ignoring_ascii_case(path.substr(dot + 1), "lua");
}

}  // namespace korvath::ui::loader
