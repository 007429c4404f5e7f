#include "local_state/character_move.hpp"

#include <array>
#include <string>
#include <system_error>

#include "korvath/core/log.hpp"
#include "local_state/state_paths.hpp"
#include "local_state/state_root.hpp"

namespace korvath::app::local_state {

namespace fs = std::filesystem;

void move_character_files_under(const fs::path& root, std::string_view account,
                                std::string_view old_name, std::string_view new_name) {
    auto& log = korvath::log::logger("korvath_app::local_state");
    std::array<std::pair<fs::path, fs::path>, kStateFileKindCount> moves;
    for (uint8_t k = 0; k < kStateFileKindCount; ++k) {
        const auto kind = static_cast<StateFileKind>(k);
        moves[k] = {state_file_path_under(root, kind, account, old_name),
                    state_file_path_under(root, kind, account, new_name)};
        if (moves[k].first == moves[k].second) return;
    }
    std::error_code ec;
    for (const auto& [from, to] : moves) {
        if (fs::exists(fs::symlink_status(to, ec))) {
            log.warn("rename: {} exists, so {}'s files stay under that name", to.string(),
                     old_name);
            return;
        }
    }
    for (const auto& [from, to] : moves) {
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, to, ec);
        if (ec)
            log.warn("rename: cannot move {}: {}", from.string(), ec.message());
        else
            log.info("rename: moved {} to {}", from.string(), to.string());
    }
}

void local_state_move_character(std::string_view account, std::string_view old_name,
                                std::string_view new_name) {
    if (auto root = local_state_root())
        move_character_files_under(*root, account, old_name, new_name);
}

}  // namespace korvath::app::local_state
