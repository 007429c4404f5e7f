#pragma once
// TransportAnimation.dbc: the key positions of ship and zeppelin paths, and sampling them.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct TransportKey {
    uint32_t time = 0;
    float x = 0, y = 0, z = 0;
};

// TransportID -> keys in ascending time; only paths of two or more keys starting at time 0
// and ending after it.
using TransportPathCatalog = std::unordered_map<uint32_t, std::vector<TransportKey>>;

dbc::DbcSchema transport_animation_schema();
Result<TransportPathCatalog> transport_paths_load(const GameData& data);
TransportPathCatalog transport_paths_from_table(const dbc::DbcTable& table);

struct TransportSample {
    std::array<float, 3> position{};
    bool moving = false;
};

// The world position at `time` of a path rotated by the unit quaternion (x, y, z, w) and moved
// by `base`. `keys` must not be empty.
TransportSample transport_path_sample(const std::vector<TransportKey>& keys,
                                      std::array<float, 3> base, std::array<float, 4> rotation,
                                      uint32_t time);

// The loop length: the last key's time, 1 when that is 0 or there are no keys.
uint32_t transport_path_period(const std::vector<TransportKey>& keys);

const std::vector<TransportKey>* transport_animation_keys(const TransportPathCatalog& c, uint32_t id);

}  // namespace korvath::formats
