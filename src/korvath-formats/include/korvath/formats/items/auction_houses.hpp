#pragma once
// AuctionHouse.dbc: each auction house's name, faction, deposit and cut.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct AuctionHouseRecord {
    std::string name;
    uint32_t faction_id = 0;
    uint32_t deposit_percent = 0;
    uint32_t cut_percent = 0;
};

using AuctionHouseCatalog = std::unordered_map<uint32_t, AuctionHouseRecord>;

Result<AuctionHouseCatalog> auction_house_catalog_load(const GameData& data);
std::optional<uint32_t> auction_house_deposit_percent(const AuctionHouseCatalog& c, uint32_t id);

}  // namespace korvath::formats
