#include "korvath/formats/game_data/game_data_dir.hpp"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace korvath::formats {

namespace fs = std::filesystem;

namespace {

struct RootOverride {
    std::mutex mutex;
    fs::path path;
};

RootOverride& root_override() {
    static RootOverride r;  // process-wide: set at most once
    return r;
}

std::optional<fs::path> program_folder() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return std::nullopt;
    return exe.parent_path();
}

}  // namespace

void set_game_data_root(const fs::path& root) {
    if (root.empty()) return;
    auto& r = root_override();
    std::lock_guard lock(r.mutex);
    if (r.path.empty()) r.path = root;
}

std::optional<fs::path> game_data_root() {
    auto& r = root_override();
    std::lock_guard lock(r.mutex);
    if (r.path.empty()) return std::nullopt;
    return r.path;
}

ScopedGameDataRoot::ScopedGameDataRoot() {
    auto& r = root_override();
    std::lock_guard lock(r.mutex);
    saved_.swap(r.path);
}

ScopedGameDataRoot::~ScopedGameDataRoot() {
    auto& r = root_override();
    std::lock_guard lock(r.mutex);
    r.path.swap(saved_);
}

std::vector<fs::path> game_data_dir_candidates() {
    std::vector<fs::path> out;
    if (const char* env = std::getenv("ZAT_DATA")) {
        if (*env == '\0') return out;
        out.emplace_back(env);
    }
    if (auto root = game_data_root()) out.push_back(*root / "ZaT" / "Data");
    if (auto dir = program_folder()) {
        out.push_back(*dir / "Data");
        out.push_back(*dir / "ZaT" / "Data");
    }
    return out;
}

std::optional<fs::path> find_game_data_dir() {
    for (auto& candidate : game_data_dir_candidates()) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace korvath::formats
