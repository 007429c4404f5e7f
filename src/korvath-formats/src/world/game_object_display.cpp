#include "korvath/formats/world/game_object_display.hpp"

#include <algorithm>

#include "tables/table_columns.hpp"

namespace korvath::formats {

namespace {

using detail::column;

struct DisplayRow {
    uint32_t id = 0;
    std::string model_name;
    std::array<uint32_t, 10> sounds{};
};

constexpr detail::TableColumns kDisplayColumns{
    "GameObjectDisplayInfo", 12,
    column<&DisplayRow::id>(0), column<&DisplayRow::model_name>(1), column<&DisplayRow::sounds>(2),
};

Result<DbcTable> read_display_table(const GameData& data) {
    return detail::load_table(data, kDisplayColumns, detail::ReadContext::FullPath, detail::ParseLabel::Bare);
}

}  // namespace

dbc::DbcSchema game_object_display_schema() { return detail::table_schema(kDisplayColumns); }

Result<GameObjectModels> game_object_models_load(const GameData& data) {
    auto table = KORVATH_TRY(read_display_table(data));
    GameObjectModels models;
    models.reserve(table.record_count());
    for (const auto& row : table) {
        DisplayRow r = detail::read_record(kDisplayColumns, table, row);
        if (!r.model_name.empty()) models.insert_or_assign(r.id, std::move(r.model_name));
    }
    return models;
}

Result<GameObjectSounds> game_object_sounds_load(const GameData& data) {
    auto table = KORVATH_TRY(read_display_table(data));
    GameObjectSounds sounds;
    for (const auto& row : table) {
        const DisplayRow r = detail::read_record(kDisplayColumns, table, row);
        if (std::any_of(r.sounds.begin(), r.sounds.end(), [](uint32_t s) { return s != 0; }))
            sounds.insert_or_assign(r.id, r.sounds);
    }
    return sounds;
}

const std::array<uint32_t, 10>* game_object_sounds_get(const GameObjectSounds& sounds, uint32_t display_id) {
    auto it = sounds.find(display_id);
    return it == sounds.end() ? nullptr : &it->second;
}

}  // namespace korvath::formats
