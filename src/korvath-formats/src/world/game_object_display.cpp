#include "korvath/formats/world/game_object_display.hpp"

#include <algorithm>

#include "tables/table_rows.hpp"

namespace korvath::formats {

namespace {

Result<DbcTable> read_display_table(const GameData& data) {
    return dbc_read_table(data, "DBFilesClient\\GameObjectDisplayInfo.dbc", game_object_display_schema(),
                          "GameObjectDisplayInfo");
}

}  // namespace

dbc::DbcSchema game_object_display_schema() {
    return detail::SchemaBuilder("GameObjectDisplayInfo").col("ID").col("ModelName", DbcColumnKind::String)
        .numbered("Sound", 0, 10).build();
}

Result<GameObjectModels> game_object_models_load(const GameData& data) {
    auto table = KORVATH_TRY(read_display_table(data));
    GameObjectModels models;
    models.reserve(table.record_count());
    for (auto row : table) {
        auto id = row.u32(0);
        auto name = dbc::dbc_record_string(table, row, 1);
        if (id && name) models.insert_or_assign(*id, std::move(*name));
    }
    return models;
}

Result<GameObjectSounds> game_object_sounds_load(const GameData& data) {
    auto table = KORVATH_TRY(read_display_table(data));
    GameObjectSounds sounds;
    for (auto row : table) {
        auto id = row.u32(0);
        if (!id || row.size() < 3) continue;
        std::array<uint32_t, 10> slots{};
        for (size_t k = 0; k < 10; ++k) slots[k] = detail::u32_or(row, 2 + k);
        if (std::any_of(slots.begin(), slots.end(), [](uint32_t s) { return s != 0; }))
            sounds.insert_or_assign(*id, slots);
    }
    return sounds;
}

const std::array<uint32_t, 10>* game_object_sounds_get(const GameObjectSounds& sounds, uint32_t display_id) {
    auto it = sounds.find(display_id);
    return it == sounds.end() ? nullptr : &it->second;
}

}  // namespace korvath::formats
