#pragma once
// Stationery.dbc: the letter paper a mail can be written on.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct StationeryRecord {
    std::string texture;
    uint32_t id = 0;
    uint32_t item = 0;
    uint32_t flags = 0;
};

struct StationeryCatalog {
    std::vector<StationeryRecord> entries;
    std::unordered_map<uint32_t, std::string> textures;
};

Result<StationeryCatalog> stationery_catalog_load(const GameData& data);
// "STATIONERYTEST" for an unknown id.
std::string stationery_texture(const StationeryCatalog& c, uint32_t id);

}  // namespace korvath::formats
