#pragma once
// The twelve zones as the server spine reads them: key, English name and difficulty, in the
// zone table's order. Zone n is served on world port WORLD_PORT_BASE + n.

#include <array>
#include <cstddef>
#include <string_view>

namespace tessmar::rogue::server {

struct ZoneRow {
    std::string_view key;
    std::string_view name;
    float difficulty;
};

inline constexpr std::array<ZoneRow, 12> ZONES{{
    {"elwynn", "Elwynn Forest", 0.82f},
    {"duskwood", "Duskwood", 0.97f},
    {"wsg", "Warsong Gulch", 1.17f},
    {"ungoro", "Un'Goro Crater", 1.32f},
    {"ab", "Arathi Basin", 1.5f},
    {"feralas", "Feralas", 2.05f},
    {"arena", "Gurubashi Arena", 2.95f},
    {"sm", "Scarlet Monastery", 2.33f},
    {"av", "Alterac Valley", 2.95f},
    {"brm", "Blackrock Mountain", 4.14f},
    {"aq", "Gates of Ahn'Qiraj", 3.26f},
    {"naxx", "Naxxramas", 6.25f},
}};

// The zone of a key compared byte for byte; any other key is zone 0.
size_t zone_index_by_key(std::string_view key);

}  // namespace tessmar::rogue::server
