#include "korvath/formats/world/light_tables.hpp"

#include "korvath/formats/models/model_files.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {

namespace {

using detail::column;
using detail::ParseLabel;
using detail::ReadContext;
using K = DbcColumnKind;
constexpr float kMapCorner = 17066.666f;

struct LightRow {
    uint32_t id = 0;
    uint32_t map = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float falloff_start = 0.0f, falloff_end = 0.0f;
    std::array<uint32_t, 5> params{};
};
constexpr detail::TableColumns kLightColumns{
    "Light", 12,
    column<&LightRow::id>(0), column<&LightRow::map>(1), column<&LightRow::x>(2), column<&LightRow::y>(3),
    column<&LightRow::z>(4),  column<&LightRow::falloff_start>(5), column<&LightRow::falloff_end>(6),
    column<&LightRow::params>(7),
};

struct ParamsRow {
    uint32_t id = 0;
    uint32_t highlight_sky = 0;
    uint32_t skybox = 0;
    float glow = 0.0f;
    std::array<float, 4> water_alphas{};  // water shallow, water deep, ocean shallow, ocean deep
};
constexpr detail::TableColumns kParamsColumns{
    "LightParams", 9,
    column<&ParamsRow::id>(0),   column<&ParamsRow::highlight_sky>(1), column<&ParamsRow::skybox>(2),
    column<&ParamsRow::glow>(4), column<&ParamsRow::water_alphas>(5),
};

struct SkyboxRow {
    uint32_t id = 0;
    std::string name;
};
constexpr detail::TableColumns kSkyboxColumns{
    "LightSkybox", 2,
    column<&SkyboxRow::id>(0), column<&SkyboxRow::name>(1),
};

LightRecord light_record(const LightRow& row) {
    LightRecord r;
    r.id = row.id;
    r.map = row.map;
    r.is_global = row.x == 0.0f && row.y == 0.0f && row.z == 0.0f;
    if (!r.is_global) {
        r.world_x = kMapCorner - row.z / 36.0f;
        r.world_y = kMapCorner - row.x / 36.0f;
        r.height = row.y / 36.0f;
    }
    r.inner_radius = row.falloff_start / 36.0f;
    r.outer_radius = row.falloff_end / 36.0f;
    r.params = row.params;
    return r;
}

// The band tables are read under the schema their caller gives, so the row rule is the band's
// own: the first `num` (at most 16) times and values, each left out when its field is absent or
// of another kind than the band's.
Result<std::unordered_map<uint32_t, LightBand>> bands_load(const GameData& data, std::string_view path,
                                                           dbc::DbcSchema schema, DbcFieldKind kind) {
    auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, path), fmt::format("reading {}", path));
    auto table = KORVATH_TRY(dbc_parse_table(std::move(bytes), std::move(schema), path));
    std::unordered_map<uint32_t, LightBand> bands;
    for (auto row : table) {
        auto id = row.u32(0), num = row.u32(1);
        if (!id || !num) continue;
        const uint32_t n = std::min<uint32_t>(*num, 16);
        LightBand band;
        for (uint32_t k = 0; k < n; ++k) {
            if (auto t = row.u32(2 + k)) band.times.push_back(*t);
            auto v = row.field(18 + k);
            const bool right_kind = v && (kind == DbcFieldKind::F32 ? v->kind == DbcFieldKind::F32 : v->is_int());
            if (right_kind) band.values.push_back(v->value);
        }
        bands.insert_or_assign(*id, std::move(band));
    }
    return bands;
}

}  // namespace

dbc::DbcSchema light_band_schema(std::string name, DbcFieldKind value_kind) {
    DbcSchema schema{std::move(name), {}};
    dbc_schema_push_column(schema, {"ID", 1, K::Uint});
    dbc_schema_push_column(schema, {"num", 1, K::Uint});
    dbc_schema_push_column(schema, {"time", 16, K::Uint});
    dbc_schema_push_column(schema, {"value", 16, value_kind});
    return schema;
}

Result<std::unordered_map<uint32_t, LightBand>> light_int_bands_load(const GameData& data,
                                                                     std::string_view path,
                                                                     dbc::DbcSchema schema) {
    return bands_load(data, path, std::move(schema), DbcFieldKind::U32);
}

Result<std::unordered_map<uint32_t, LightBand>> light_float_bands_load(const GameData& data,
                                                                       std::string_view path,
                                                                       dbc::DbcSchema schema) {
    return bands_load(data, path, std::move(schema), DbcFieldKind::F32);
}

Result<LightTables> light_tables_load(const GameData& data) {
    LightTables t;
    auto lights = KORVATH_TRY(detail::load_table(data, kLightColumns, ReadContext::FullPath, ParseLabel::Bare));
    t.lights.reserve(lights.record_count());
    for (const auto& row : lights) t.lights.push_back(light_record(detail::read_record(kLightColumns, lights, row)));

    t.int_bands = KORVATH_TRY(light_int_bands_load(data, "DBFilesClient\\LightIntBand.dbc",
                                                   light_band_schema("LightIntBand", K::Uint)));
    t.float_bands = KORVATH_TRY(light_float_bands_load(data, "DBFilesClient\\LightFloatBand.dbc",
                                                       light_band_schema("LightFloatBand", K::Float)));

    auto params = KORVATH_TRY(detail::load_table(data, kParamsColumns, ReadContext::FullPath, ParseLabel::Bare));
    t.glow.reserve(params.record_count());
    t.highlight_sky.reserve(params.record_count());
    t.water_alphas.reserve(params.record_count());
    t.skybox_of_params.reserve(params.record_count());
    for (const auto& row : params) {
        const ParamsRow r = detail::read_record(kParamsColumns, params, row);
        t.glow.insert_or_assign(r.id, r.glow);
        t.highlight_sky.insert_or_assign(r.id, r.highlight_sky != 0 ? 1.0f : 0.0f);
        t.water_alphas.insert_or_assign(r.id, r.water_alphas);
        // Only a row with a skybox enters one; a later row of the id replaces it here as well.
        detail::assign_or_erase(t.skybox_of_params, r.id, r.skybox != 0, r.skybox);
    }

    auto skyboxes = KORVATH_TRY(detail::load_table(data, kSkyboxColumns, ReadContext::FullPath, ParseLabel::Bare));
    for (const auto& row : skyboxes) {
        const SkyboxRow r = detail::read_record(kSkyboxColumns, skyboxes, row);
        if (!r.name.empty()) t.skybox_models.insert_or_assign(r.id, model_path_to_m2(r.name));
    }
    return t;
}

std::optional<std::string_view> skybox_model_at(const LightTables& tables, uint32_t map,
                                                std::array<float, 3> position) {
    const LightRecord* global = nullptr;
    const LightRecord* local = nullptr;
    bool seen = false;
    for (const auto& l : tables.lights) {
        if (l.map != map) continue;
        seen = true;
        if (l.is_global) {
            global = &l;
            continue;
        }
        const float dy = l.world_y - position[1], dx = l.world_x - position[0], dh = l.height - position[2];
        const bool inside = l.outer_radius * l.outer_radius >= (dy * dy + dx * dx) + dh * dh;
        if (inside && (!local || l.outer_radius < local->outer_radius)) local = &l;
    }
    const LightRecord* chosen = local ? local : global;
    if (!seen) {
        for (const auto& l : tables.lights)
            if (l.id == 1) {
                chosen = &l;
                break;
            }
    }
    if (!chosen) return std::nullopt;
    auto skybox = tables.skybox_of_params.find(chosen->params[4]);
    if (skybox == tables.skybox_of_params.end()) return std::nullopt;
    auto model = tables.skybox_models.find(skybox->second);
    if (model == tables.skybox_models.end()) return std::nullopt;
    return std::string_view(model->second);
}

}  // namespace korvath::formats
