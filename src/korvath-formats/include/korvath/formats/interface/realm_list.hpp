#pragma once
// The realm list's tables: realm configurations (Cfg_Configs) and the realm categories of each
// region (Cfg_Categories).

#include <cstdint>
#include <string>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct RealmConfigRecord {
    uint32_t realm_type = 0;
    bool player_killing_allowed = false;
    bool roleplaying_realm = false;
};

struct RealmCategoryRecord {
    std::string name;
    uint32_t id = 0;
};

Result<std::vector<RealmConfigRecord>> realm_configs_load(const GameData& data);
Result<std::vector<RealmCategoryRecord>> realm_categories_load(const GameData& data, uint32_t region);

}  // namespace korvath::formats
