#include "korvath/formats/world/light_tables.hpp"

#include "korvath/formats/models/model_files.hpp"
#include "tables/table_rows.hpp"

namespace korvath::formats {

namespace {

using K = DbcColumnKind;
constexpr float kMapCorner = 17066.666f;

Result<std::unordered_map<uint32_t, LightBand>> bands_load(const GameData& data, std::string_view path,
                                                           dbc::DbcSchema schema, DbcFieldKind kind) {
    auto table = KORVATH_TRY(dbc_read_table(data, path, std::move(schema), path));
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
    return detail::SchemaBuilder(std::move(name)).col("ID").col("num").numbered("time", 0, 16)
        .numbered("value", 0, 16, value_kind).build();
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
    auto lights = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\Light.dbc",
        detail::SchemaBuilder("Light").col("ID").col("continent").col("x", K::Float).col("y", K::Float)
            .col("z", K::Float).col("falloffStart", K::Float).col("falloffEnd", K::Float)
            .numbered("param", 0, 5).build(),
        "Light"));
    for (auto row : lights) {
        if (row.size() < 7) continue;
        auto id = row.u32(0), map = row.u32(1);
        auto x = row.f32(2), y = row.f32(3), z = row.f32(4), inner = row.f32(5), outer = row.f32(6);
        if (!id || !map || !x || !y || !z || !inner || !outer) continue;
        LightRecord r;
        r.id = *id;
        r.map = *map;
        r.is_global = *x == 0.0f && *y == 0.0f && *z == 0.0f;
        if (!r.is_global) {
            r.world_x = kMapCorner - *z / 36.0f;
            r.world_y = kMapCorner - *x / 36.0f;
            r.height = *y / 36.0f;
        }
        r.inner_radius = *inner / 36.0f;
        r.outer_radius = *outer / 36.0f;
        for (size_t k = 0; k < 5; ++k) r.params[k] = detail::u32_or(row, 7 + k);
        t.lights.push_back(r);
    }

    t.int_bands = KORVATH_TRY(light_int_bands_load(data, "DBFilesClient\\LightIntBand.dbc",
                                                   light_band_schema("LightIntBand", K::Uint)));
    t.float_bands = KORVATH_TRY(light_float_bands_load(data, "DBFilesClient\\LightFloatBand.dbc",
                                                       light_band_schema("LightFloatBand", K::Float)));

    auto params = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\LightParams.dbc",
        detail::SchemaBuilder("LightParams").col("ID").col("highlightSky").col("lightSkyboxID")
            .col("cloudTypeID").col("glow", K::Float).col("waterShallowAlpha", K::Float)
            .col("waterDeepAlpha", K::Float).col("oceanShallowAlpha", K::Float)
            .col("oceanDeepAlpha", K::Float).build(),
        "LightParams"));
    t.glow.reserve(params.record_count());
    t.highlight_sky.reserve(params.record_count());
    t.water_alphas.reserve(params.record_count());
    t.skybox_of_params.reserve(params.record_count());
    for (auto row : params) {
        auto id = row.u32(0);
        if (!id) continue;
        if (auto g = row.f32(4)) t.glow[*id] = *g;
        if (auto h = row.u32(1)) t.highlight_sky[*id] = *h != 0 ? 1.0f : 0.0f;
        auto a = row.f32(5), b = row.f32(6), c = row.f32(7), d = row.f32(8);
        if (a && b && c && d) t.water_alphas[*id] = {*a, *b, *c, *d};
        if (auto s = row.u32(2); s && *s != 0) t.skybox_of_params[*id] = *s;
    }

    auto skyboxes = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\LightSkybox.dbc",
        detail::SchemaBuilder("LightSkybox").col("ID").col("Name", K::String).build(), "LightSkybox"));
    for (auto row : skyboxes) {
        auto id = row.u32(0);
        auto name = dbc::dbc_record_string(skyboxes, row, 1);
        if (id && name) t.skybox_models[*id] = model_path_to_m2(*name);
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
