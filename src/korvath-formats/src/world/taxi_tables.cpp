#include "korvath/formats/world/taxi_tables.hpp"

#include <algorithm>

#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::u32_or;

TaxiNodesCatalog taxi_nodes_catalog_from_table(const DbcTable& table, uint8_t locale) {
    TaxiNodesCatalog c;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        const auto x = r.f32(2), y = r.f32(3), z = r.f32(4);
        if (!id || !x || !y || !z) continue;
        c.insert_or_assign(*id, TaxiNodesRecord{detail::localized_or_empty(table, r, 5, locale), *id, u32_or(r, 1),
                                                *x, *y, *z, u32_or(r, 14), u32_or(r, 15)});
    }
    return c;
}

Result<TaxiNodesCatalog> taxi_nodes_catalog_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("TaxiNodes")
                      .col("ID").col("MapID").col("X", DbcColumnKind::Float).col("Y", DbcColumnKind::Float)
                      .col("Z", DbcColumnKind::Float).col("Name", DbcColumnKind::String)
                      .col("NameOtherLocales", DbcColumnKind::String, 7).col("NameFlags")
                      .col("MountIdHorde").col("MountIdAlliance")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "TaxiNodes", std::move(schema)));
    return taxi_nodes_catalog_from_table(table, data.locale_index);
}

Result<TaxiPathCatalog> taxi_path_catalog_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("TaxiPath").col("ID").col("FromTaxiNode").col("ToTaxiNode").col("Cost").build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "TaxiPath", std::move(schema)));
    TaxiPathCatalog c;
    c.by_id.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0), from = r.u32(1), to = r.u32(2);
        if (!id || !from || !to) continue;
        c.by_id.insert_or_assign(*id, TaxiPathRecord{*id, *from, *to, u32_or(r, 3)});
        c.by_nodes.insert_or_assign({*from, *to}, *id);
    }
    return c;
}

TaxiPathNodeCatalog taxi_path_node_catalog_from_table(const DbcTable& table) {
    TaxiPathNodeCatalog c;
    for (const auto& r : table) {
        const auto id = r.u32(0), path = r.u32(1);
        const auto x = r.f32(4), y = r.f32(5), z = r.f32(6);
        if (!id || !path || !x || !y || !z) continue;
        c[*path].push_back({*id, *path, u32_or(r, 2), u32_or(r, 3), *x, *y, *z, u32_or(r, 7), u32_or(r, 8)});
    }
    for (auto& [path, nodes] : c) {
        std::stable_sort(nodes.begin(), nodes.end(), [](const TaxiPathNodeRecord& a, const TaxiPathNodeRecord& b) {
            return a.node_index < b.node_index;
        });
    }
    return c;
}

Result<TaxiPathNodeCatalog> taxi_path_node_catalog_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("TaxiPathNode")
                      .col("ID").col("PathID").col("NodeIndex").col("MapID")
                      .col("LocX", DbcColumnKind::Float).col("LocY", DbcColumnKind::Float)
                      .col("LocZ", DbcColumnKind::Float).col("Flags").col("Delay")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "TaxiPathNode", std::move(schema)));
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
