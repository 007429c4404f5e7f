#include "korvath/formats/game_data/override_table.hpp"

#include <mutex>
#include <unordered_map>
#include "game_data/ascii_case.hpp"

namespace korvath::formats {

namespace {

struct OverrideTable {
    std::mutex mutex;
    std::unordered_map<std::string, std::vector<uint8_t>> entries;
};

OverrideTable& table() {
    static OverrideTable t;  // process-wide, lives until exit
    return t;
}

}  // namespace

std::string override_key(std::string_view path) {
    std::string key(path);
    for (char& c : key) {
        if (c == '/') c = '\\';
        else c = detail::ascii_lower_char(c);
    }
    return key;
}

void game_data_override_put(std::string_view path, std::vector<uint8_t> bytes) {
    auto key = override_key(path);
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.entries.insert_or_assign(std::move(key), std::move(bytes));
}

std::optional<std::vector<uint8_t>> game_data_override_get(std::string_view path) {
    auto key = override_key(path);
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.entries.find(key);
    if (it == t.entries.end()) return std::nullopt;
    return it->second;
}

ScopedOverrideTable::ScopedOverrideTable() {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    saved_.swap(t.entries);
}

ScopedOverrideTable::~ScopedOverrideTable() {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.entries.swap(saved_);
}

}  // namespace korvath::formats
