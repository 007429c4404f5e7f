#include "tessmar/rogue/game_files.hpp"

#include <map>
#include <mutex>
#include <string>

#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/game_data/game_data_dir.hpp"

namespace tessmar::rogue {
namespace {

// The process-wide cache: filled on demand, never emptied.
struct FileCache {
    std::mutex lock;
    std::map<std::string, std::vector<uint8_t>, std::less<>> files;
};

FileCache& file_cache() {
    static FileCache cache;
    return cache;
}

}  // namespace

korvath::Result<std::vector<uint8_t>> game_file_cached(std::string_view path) {
    auto& cache = file_cache();
    std::lock_guard guard(cache.lock);
    if (auto found = cache.files.find(path); found != cache.files.end()) return found->second;
    auto folder = korvath::formats::find_game_data_dir();
    if (!folder) return korvath::fail(korvath::Error("no game data"));
    auto data = KORVATH_TRY(korvath::formats::game_data_open(*folder));
    auto bytes = KORVATH_TRY(korvath::formats::game_data_read_file(data, path));
    cache.files.emplace(std::string(path), bytes);
    return bytes;
}

}  // namespace tessmar::rogue
