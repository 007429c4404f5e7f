// Loading the spell catalog from a Spell-sized table, beside a plain parse of the same bytes.

#include <benchmark/benchmark.h>

#include "korvath/formats/spells/spell_catalog.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace {

using korvath::testing::WdbcBuilder;
using korvath::testing::WdbcCell;

const std::vector<uint8_t>& spell_table() {
    static const std::vector<uint8_t> bytes = [] {
        WdbcBuilder b(173);
        for (uint32_t id = 1; id <= 22000; ++id) {
            std::vector<WdbcCell> row(173, WdbcCell(0u));
            row[0] = id;
            row[61] = id % 7 == 0 ? 36u : 6u;
            row[109] = id + 1;
            row[117] = id % 50;
            row[120] = "Spell " + std::to_string(id % 500);
            row[138] = "Deals damage.";
            row[37] = 1.5f;
            b.row(std::move(row));
        }
        return b.build();
    }();
    return bytes;
}

void BM_WdbcParse(benchmark::State& state) {
    const auto& bytes = spell_table();
    for (auto _ : state) {
        auto table = korvath::dbc::dbc_parse_table(bytes, korvath::formats::spell_schema(), "Spell.dbc");
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_WdbcParse)->Unit(benchmark::kMillisecond);

void BM_SpellCatalogFromTable(benchmark::State& state) {
    const auto& bytes = spell_table();
    korvath::formats::SpellIconPaths icons;
    for (uint32_t i = 1; i < 50; ++i) icons[i] = "Interface\\Icons\\Icon" + std::to_string(i);
    for (auto _ : state) {
        auto table = korvath::dbc::dbc_parse_table(bytes, korvath::formats::spell_schema(), "Spell.dbc");
        auto catalog = korvath::formats::spell_catalog_from_table(*table, icons, {}, {}, 0);
        benchmark::DoNotOptimize(catalog);
    }
}
BENCHMARK(BM_SpellCatalogFromTable)->Unit(benchmark::kMillisecond);

// The row walk alone, over a table parsed once.
void BM_SpellCatalogWalkOnly(benchmark::State& state) {
    const auto table = korvath::dbc::dbc_parse_table(spell_table(), korvath::formats::spell_schema(), "Spell.dbc");
    korvath::formats::SpellIconPaths icons;
    for (uint32_t i = 1; i < 50; ++i) icons[i] = "Interface\\Icons\\Icon" + std::to_string(i);
    for (auto _ : state) {
        auto catalog = korvath::formats::spell_catalog_from_table(*table, icons, {}, {}, 0);
        benchmark::DoNotOptimize(catalog);
    }
}
BENCHMARK(BM_SpellCatalogWalkOnly)->Unit(benchmark::kMillisecond);

}  // namespace
