#include "korvath/formats/social/mail_packages.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

Result<std::vector<PackageRecord>> packages_load(const GameData& data) {
    using K = DbcColumnKind;
    auto schema = detail::SchemaBuilder("Package").col("F0").col("F1", K::String).col("F2")
                      .col("F3", K::String).numbered("F", 4, 8).build();
    auto table = KORVATH_TRY(dbc_load_table_at(data, "DBFilesClient\\Package.dbc", "reading Package.dbc",
                                               std::move(schema), "Package.dbc"));
    std::vector<PackageRecord> out;
    for (auto row : table) {
        auto id = row.u32(0);
        if (!id) continue;
        PackageRecord r;
        r.icon = dbc::dbc_record_string(table, row, 1).value_or("");
        auto cost = row.u32(2);
        if (row.size() < 3 || !cost) continue;
        r.name = detail::localized_or_empty(table, row, 3, data.locale_index);
        r.id = *id;
        r.cost = *cost;
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace korvath::formats
