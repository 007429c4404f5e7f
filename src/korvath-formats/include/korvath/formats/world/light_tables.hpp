#pragma once
// The light tables: Light (where lights stand), LightIntBand and LightFloatBand (values over the
// time of day), LightParams and LightSkybox.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korvath/dbc/schema.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct LightRecord {
    uint32_t id = 0;
    uint32_t map = 0;
    float world_x = 0.0f, world_y = 0.0f, height = 0.0f;
    float inner_radius = 0.0f, outer_radius = 0.0f;
    std::array<uint32_t, 5> params{};  // LightParams ids by slot
    uint8_t is_global = 0;
};

struct LightBand {
    std::vector<uint32_t> times;   // half-minutes of the day
    std::vector<uint32_t> values;  // colour words 0x00RRGGBB, or float bits
};

struct LightTables {
    std::vector<LightRecord> lights;
    std::unordered_map<uint32_t, LightBand> int_bands;
    std::unordered_map<uint32_t, LightBand> float_bands;
    std::unordered_map<uint32_t, float> glow;
    std::unordered_map<uint32_t, float> highlight_sky;
    std::unordered_map<uint32_t, std::array<float, 4>> water_alphas;
    std::unordered_map<uint32_t, uint32_t> skybox_of_params;  // params whose last row names a skybox
    std::unordered_map<uint32_t, std::string> skybox_models;
};

dbc::DbcSchema light_band_schema(std::string name, dbc::DbcFieldKind value_kind);
Result<LightTables> light_tables_load(const GameData& data);
Result<std::unordered_map<uint32_t, LightBand>> light_int_bands_load(const GameData& data,
                                                                     std::string_view path,
                                                                     dbc::DbcSchema schema);
Result<std::unordered_map<uint32_t, LightBand>> light_float_bands_load(const GameData& data,
                                                                       std::string_view path,
                                                                       dbc::DbcSchema schema);

// The skybox model of the light that holds the place (the smallest local one, else the map's
// last global light; a map without lights uses light 1).
std::optional<std::string_view> skybox_model_at(const LightTables& tables, uint32_t map,
                                                std::array<float, 3> position);

}  // namespace korvath::formats
