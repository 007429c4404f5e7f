#include "game_data/ascii_case.hpp"
#include "korvath/dbc/utf8.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/game_data/game_data_dir.hpp"

namespace korvath::formats {

namespace fs = std::filesystem;

std::optional<fs::path> find_child_dir_ci(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!dbc::utf8_valid(entry) || !detail::equal_ignoring_ascii_case(entry, name)) continue;
        std::error_code dir_ec;
        if (fs::is_directory(it->path(), dir_ec)) return it->path();
    }
    return std::nullopt;
}

std::vector<std::string> loose_interface_folders() {
    std::vector<std::string> out;
    auto data_dir = find_game_data_dir();
    if (!data_dir || !data_dir->has_parent_path()) return out;
    auto interface = find_child_dir_ci(data_dir->parent_path(), "Interface");
    if (!interface) return out;
    for (std::string_view name : {"Interface\\RaruZUZ", "Interface\\ZevirIRO"}) {
        std::string_view last = name.substr(name.rfind('\\') + 1);
        if (find_child_dir_ci(*interface, last)) out.emplace_back(name);
    }
    return out;
}

}  // namespace korvath::formats
