#include "korvath/formats/world/travel/taxi_tables.hpp"

#include <algorithm>

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;

using Node = TaxiNodesRecord;
constexpr detail::TableColumns kNodeColumns{
    "TaxiNodes", 16,
    column<&Node::id>(0), column<&Node::map_id>(1), column<&Node::x>(2), column<&Node::y>(3),
    column<&Node::z>(4),  column<&Node::name, Localized>(5), column<&Node::mount_horde>(14),
    column<&Node::mount_alliance>(15),
};

constexpr detail::TableColumns kPathColumns{
    "TaxiPath", 4,
    column<&TaxiPathRecord::id>(0), column<&TaxiPathRecord::from_node>(1),
    column<&TaxiPathRecord::to_node>(2), column<&TaxiPathRecord::cost>(3),
};

using Point = TaxiPathNodeRecord;
constexpr detail::TableColumns kPointColumns{
    "TaxiPathNode", 9,
    column<&Point::id>(0), column<&Point::path_id>(1), column<&Point::node_index>(2), column<&Point::map_id>(3),
    column<&Point::x>(4),  column<&Point::y>(5),       column<&Point::z>(6),          column<&Point::flags>(7),
    column<&Point::delay>(8),
};

}  // namespace

TaxiNodesCatalog taxi_nodes_catalog_from_table(const DbcTable& table, uint8_t locale) {
    TaxiNodesCatalog c;
    for (const auto& r : table) {
        // A row needs its id and position (rows made in memory may lack one or give another kind).
        if (!r.u32(0) || !r.f32(2) || !r.f32(3) || !r.f32(4)) continue;
        TaxiNodesRecord node = detail::read_record(kNodeColumns, table, r, locale);
        const uint32_t id = node.id;
        c.insert_or_assign(id, std::move(node));
    }
    return c;
}

Result<TaxiNodesCatalog> taxi_nodes_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kNodeColumns));
    return taxi_nodes_catalog_from_table(table, data.locale_index);
}

Result<TaxiPathCatalog> taxi_path_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kPathColumns));
    TaxiPathCatalog c;
    c.by_id = detail::records_by_id(kPathColumns, table);
    // A pair of nodes answers the last row that joins them among the rows kept by id, so a path
    // whose id a later row moved to other nodes no longer answers for its first pair.
    for (const auto& row : table) {
        const TaxiPathRecord r = detail::read_record(kPathColumns, table, row);
        const auto* kept = detail::find_or_null(c.by_id, r.id);
        if (kept && kept->from_node == r.from_node && kept->to_node == r.to_node)
            c.by_nodes.insert_or_assign({r.from_node, r.to_node}, r.id);
    }
    return c;
}

TaxiPathNodeCatalog taxi_path_node_catalog_from_table(const DbcTable& table) {
    TaxiPathNodeCatalog c;
    for (const auto& r : table) {
        // A row needs its id, path and position (rows made in memory may lack one or give another kind).
        if (!r.u32(0) || !r.u32(1) || !r.f32(4) || !r.f32(5) || !r.f32(6)) continue;
        const TaxiPathNodeRecord point = detail::read_record(kPointColumns, table, r);
        c[point.path_id].push_back(point);
    }
    for (auto& [path, nodes] : c) {
        std::stable_sort(nodes.begin(), nodes.end(), [](const TaxiPathNodeRecord& a, const TaxiPathNodeRecord& b) {
            return a.node_index < b.node_index;
        });
    }
    return c;
}

Result<TaxiPathNodeCatalog> taxi_path_node_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kPointColumns));
    return taxi_path_node_catalog_from_table(table);
}

std::optional<TaxiPathRecord> taxi_path_between(const TaxiPathCatalog& c, uint32_t from, uint32_t to) {
    const auto* id = detail::find_or_null(c.by_nodes, std::pair{from, to});
    if (!id) return std::nullopt;
    return detail::find_copy(c.by_id, *id);
}

std::vector<const TaxiPathRecord*> taxi_paths_from(const TaxiPathCatalog& c, uint32_t node) {
    std::vector<const TaxiPathRecord*> out;
    for (const auto& [id, path] : c.by_id) {
        if (path.from_node == node) out.push_back(&path);
    }
    return out;
}

const std::vector<TaxiPathNodeRecord>* taxi_path_nodes(const TaxiPathNodeCatalog& c, uint32_t path_id) {
    return detail::find_or_null(c, path_id);
}

}  // namespace korvath::formats
