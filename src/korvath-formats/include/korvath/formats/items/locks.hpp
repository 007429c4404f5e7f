#pragma once
// Lock.dbc: the eight slots of each lock (what opens it, and with which skill and action).

#include <array>
#include <cstdint>
#include <unordered_map>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct LockSlot {
    uint32_t type = 0;
    uint32_t index = 0;
    uint32_t skill = 0;
    uint32_t action = 0;
};

struct LockRecord {
    std::array<LockSlot, 8> slots{};
};

using LockCatalog = std::unordered_map<uint32_t, LockRecord>;

Result<LockCatalog> lock_catalog_load(const GameData& data);
LockCatalog lock_catalog_from_table(const dbc::DbcTable& table);
const LockRecord* lock_get(const LockCatalog& c, uint32_t id);

}  // namespace korvath::formats
