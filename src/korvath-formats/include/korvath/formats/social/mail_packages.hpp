#pragma once
// Package.dbc: the packages (gift wrappings) a mail can be sent in.

#include <cstdint>
#include <string>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct PackageRecord {
    std::string icon;
    std::string name;  // localized; empty when absent
    uint32_t id = 0;
    uint32_t cost = 0;
};

Result<std::vector<PackageRecord>> packages_load(const GameData& data);

}  // namespace korvath::formats
