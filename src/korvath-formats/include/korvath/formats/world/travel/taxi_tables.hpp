#pragma once
// The flight network: flight points, the paths between them and each path's way points.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/world/travel/taxi_path_node.hpp"

namespace korvath::formats {

struct TaxiNodesRecord {
    std::string name;
    uint32_t id = 0;
    uint32_t map_id = 0;
    float x = 0, y = 0, z = 0;
    uint32_t mount_horde = 0;
    uint32_t mount_alliance = 0;
};

using TaxiNodesCatalog = std::unordered_map<uint32_t, TaxiNodesRecord>;

struct TaxiPathRecord {
    uint32_t id = 0;
    uint32_t from_node = 0;
    uint32_t to_node = 0;
    uint32_t cost = 0;
};

struct TaxiPathCatalog {
    std::unordered_map<uint32_t, TaxiPathRecord> by_id;
    // (from, to) -> the path of the last row joining them among the rows by_id keeps.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> by_nodes;
};

using TaxiPathNodeCatalog = std::unordered_map<uint32_t, std::vector<TaxiPathNodeRecord>>;

Result<TaxiNodesCatalog> taxi_nodes_catalog_load(const GameData& data);
TaxiNodesCatalog taxi_nodes_catalog_from_table(const dbc::DbcTable& table, uint8_t locale);
Result<TaxiPathCatalog> taxi_path_catalog_load(const GameData& data);
Result<TaxiPathNodeCatalog> taxi_path_node_catalog_load(const GameData& data);
TaxiPathNodeCatalog taxi_path_node_catalog_from_table(const dbc::DbcTable& table);

std::optional<TaxiPathRecord> taxi_path_between(const TaxiPathCatalog& c, uint32_t from, uint32_t to);
// The rows leaving the node (map order).
std::vector<const TaxiPathRecord*> taxi_paths_from(const TaxiPathCatalog& c, uint32_t node);
const std::vector<TaxiPathNodeRecord>* taxi_path_nodes(const TaxiPathNodeCatalog& c, uint32_t path_id);

}  // namespace korvath::formats
