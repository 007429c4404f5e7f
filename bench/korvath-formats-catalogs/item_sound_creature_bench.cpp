// Loading the item, creature and sound catalogs from tables of a full client's size, each
// through its loader (read, parse and row walk) from the process-wide file overrides; and the
// sound kit row walk alone over a table parsed once.

#include <benchmark/benchmark.h>

#include "korvath/formats/audio/sound_kits.hpp"
#include "korvath/formats/creatures/creature_catalog.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/items/item_catalogs.hpp"
#include "korvath/formats/items/item_display.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace {

using korvath::formats::GameData;
using korvath::testing::WdbcBuilder;
using korvath::testing::WdbcCell;

std::vector<uint8_t> item_display_table() {
    WdbcBuilder b(23);
    for (uint32_t id = 1; id <= 30000; ++id) {
        std::vector<WdbcCell> row(23, WdbcCell(0u));
        row[0] = id;
        row[1] = "Weapon_" + std::to_string(id % 900) + ".mdx";
        row[5] = "INV_Item_" + std::to_string(id % 700);
        row[12] = id % 3;
        if (id % 4 == 0) row[17] = "Torso_" + std::to_string(id % 300);
        row[22] = id % 40;
        b.row(std::move(row));
    }
    return b.build();
}

std::vector<uint8_t> sound_entries_table() {
    WdbcBuilder b(29);
    for (uint32_t id = 1; id <= 12000; ++id) {
        std::vector<WdbcCell> row(29, WdbcCell(0u));
        row[0] = id;
        row[1] = id % 20;
        row[2] = "Sound" + std::to_string(id);
        for (uint32_t f = 0; f < 1 + id % 4; ++f) row[3 + f] = "File" + std::to_string(f) + ".wav";
        row[23] = "Sound\\Creature\\Folder" + std::to_string(id % 200);
        row[24] = 0.8f;
        row[26] = 8.0f;
        row[27] = 40.0f;
        b.row(std::move(row));
    }
    return b.build();
}

std::vector<uint8_t> creature_models_table() {
    WdbcBuilder b(16);
    for (uint32_t id = 1; id <= 3000; ++id) {
        std::vector<WdbcCell> row(16, WdbcCell(0u));
        row[0] = id;
        row[2] = "Creature\\Model" + std::to_string(id) + ".mdx";
        row[4] = 1.0f;
        row[15] = 2.0f;
        b.row(std::move(row));
    }
    return b.build();
}

std::vector<uint8_t> creature_displays_table() {
    WdbcBuilder b(12);
    for (uint32_t id = 1; id <= 15000; ++id) {
        std::vector<WdbcCell> row(12, WdbcCell(0u));
        row[0] = id;
        row[1] = 1 + id % 3000;
        row[3] = id % 2 ? id : 0u;
        row[4] = 1.0f;
        row[5] = 255u;
        row[6] = "Skin" + std::to_string(id % 500);
        b.row(std::move(row));
    }
    return b.build();
}

std::vector<uint8_t> creature_extras_table() {
    WdbcBuilder b(19);
    for (uint32_t id = 1; id <= 15000; id += 2) {
        std::vector<WdbcCell> row(19, WdbcCell(0u));
        row[0] = id;
        row[1] = 1 + id % 8;
        row[2] = id % 2;
        for (uint32_t k = 8; k < 18; ++k) row[k] = id + k;
        row[18] = "Bake" + std::to_string(id) + ".blp";
        b.row(std::move(row));
    }
    return b.build();
}

std::vector<uint8_t> enchantments_table() {
    WdbcBuilder b(24);
    for (uint32_t id = 1; id <= 2000; ++id) {
        std::vector<WdbcCell> row(24, WdbcCell(0u));
        row[0] = id;
        row[13] = "Enchant " + std::to_string(id);
        row[22] = id % 30;
        row[23] = id % 4;
        b.row(std::move(row));
    }
    return b.build();
}

// The tables stay installed for the benchmark's run.
struct Installed {
    korvath::formats::ScopedOverrideTable overrides;
    Installed() {
        using korvath::formats::game_data_override_put;
        game_data_override_put("DBFilesClient\\ItemDisplayInfo.dbc", item_display_table());
        game_data_override_put("DBFilesClient\\SoundEntries.dbc", sound_entries_table());
        game_data_override_put("DBFilesClient\\CreatureModelData.dbc", creature_models_table());
        game_data_override_put("DBFilesClient\\CreatureDisplayInfo.dbc", creature_displays_table());
        game_data_override_put("DBFilesClient\\CreatureDisplayInfoExtra.dbc", creature_extras_table());
        game_data_override_put("DBFilesClient\\SpellItemEnchantment.dbc", enchantments_table());
    }
};

template <auto Load>
void BM_Load(benchmark::State& state) {
    const Installed installed;
    const GameData data;
    for (auto _ : state) {
        auto catalog = Load(data);
        if (!catalog) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(catalog);
    }
}
BENCHMARK(BM_Load<korvath::formats::item_display_catalog_load>)->Name("BM_ItemDisplayCatalogLoad")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load<korvath::formats::sound_kit_catalog_load>)->Name("BM_SoundKitCatalogLoad")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load<korvath::formats::creature_catalog_load>)->Name("BM_CreatureCatalogLoad")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load<korvath::formats::spell_item_enchantments_load>)->Name("BM_EnchantmentCatalogLoad")->Unit(benchmark::kMillisecond);

// The SoundEntries field kinds, as the file holds them.
korvath::dbc::DbcSchema sound_entries_schema() {
    using K = korvath::dbc::DbcFieldKind;
    korvath::dbc::DbcSchema schema{"SoundEntries", {}};
    for (uint32_t k = 0; k < 29; ++k) {
        K kind = K::U32;
        if (k == 2 || (k >= 3 && k <= 12) || k == 23) kind = K::Str;
        if (k == 24 || k == 26 || k == 27) kind = K::F32;
        korvath::dbc::dbc_schema_push_column(schema, {"c" + std::to_string(k), 1, kind});
    }
    return schema;
}

void BM_SoundKitCatalogWalkOnly(benchmark::State& state) {
    const auto table = korvath::dbc::dbc_parse_table(sound_entries_table(), sound_entries_schema(), "SoundEntries");
    for (auto _ : state) {
        auto catalog = korvath::formats::sound_kit_catalog_from_table(*table);
        benchmark::DoNotOptimize(catalog);
    }
}
BENCHMARK(BM_SoundKitCatalogWalkOnly)->Unit(benchmark::kMillisecond);

}  // namespace
