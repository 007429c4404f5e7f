#include <gtest/gtest.h>

#include <bit>

#include "korvath/formats/world/light_state.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

LightBand float_band(std::vector<uint32_t> times, std::vector<float> values) {
    LightBand b;
    b.times = std::move(times);
    for (float v : values) b.values.push_back(std::bit_cast<uint32_t>(v));
    return b;
}

TEST(LightBands, SamplingWrapsPastMidnight) {
    ScopedOverrideTable overrides;
    auto b = float_band({0, 1440}, {10.0f, 20.0f});
    EXPECT_EQ(light_band_sample_float(b, 720), 15.0f);
    EXPECT_EQ(light_band_sample_float(b, 2160), 20.0f + (10.0f - 20.0f) * (720.0f / 1440.0f));
    auto c = float_band({600, 1800}, {1.0f, 2.0f});
    EXPECT_EQ(light_band_sample_float(c, 300), 2.0f + (1.0f - 2.0f) * (1380.0f / 1680.0f));
    EXPECT_EQ(light_band_sample_float(float_band({5}, {3.0f}), 2000), 3.0f);
    EXPECT_EQ(light_band_sample_float(LightBand{}, 5), std::nullopt);
    LightBand colour{{0}, {0x00FF8000}};
    auto rgb = light_band_sample_color(colour, 9).value();
    EXPECT_EQ(rgb[0], 1.0f);
    EXPECT_EQ(rgb[1], 128.0f / 255.0f);
    EXPECT_EQ(rgb[2], 0.0f);
}

TEST(LightTables, LoadConvertsPositionsAndBands) {
    ScopedOverrideTable overrides;
    WdbcBuilder light(12), ints(34), floats(34), params(9), sky(2);
    light.row({1u, 0u, 0.0f, 0.0f, 0.0f, 36.0f, 72.0f, 2u, 0u, 0u, 0u, 0u})
        .row({2u, 0u, 36.0f, 72.0f, 108.0f, 360.0f, 720.0f, 3u, 0u, 0u, 0u, 0u});
    std::vector<testing::WdbcCell> band(34, 0u);
    band[0] = 19u;  // colour channel 0 of set 2
    band[1] = 20u;
    band[2] = 0u;
    for (size_t k = 18; k < 34; ++k) band[k] = 0x00FF0000u;
    ints.row(band);
    params.row({2u, 7u, 0u, 0u, 0.25f, 0.1f, 0.2f, 0.3f, 0.4f});
    sky.row({1u, "Environments\\Sky\\DAY.MDX"}).row({2u, ""});
    game_data_override_put("DBFilesClient\\Light.dbc", light.build());
    game_data_override_put("DBFilesClient\\LightIntBand.dbc", ints.build());
    game_data_override_put("DBFilesClient\\LightFloatBand.dbc", floats.build());
    game_data_override_put("DBFilesClient\\LightParams.dbc", params.build());
    game_data_override_put("DBFilesClient\\LightSkybox.dbc", sky.build());
    auto t = light_tables_load(GameData{});
    ASSERT_TRUE(t) << fmt::format("{:#}", t.error());
    ASSERT_EQ(t->lights.size(), 2u);
    EXPECT_EQ(t->lights[0].is_global, 1);
    EXPECT_EQ(t->lights[0].world_x, 0.0f);
    EXPECT_EQ(t->lights[0].outer_radius, 2.0f);
    EXPECT_EQ(t->lights[1].world_x, 17066.666f - 3.0f);
    EXPECT_EQ(t->lights[1].world_y, 17066.666f - 1.0f);
    EXPECT_EQ(t->lights[1].height, 2.0f);
    EXPECT_EQ(t->int_bands.at(19).times.size(), 16u);
    EXPECT_EQ(t->highlight_sky.at(2), 1.0f);
    EXPECT_FALSE(t->skybox_of_params.contains(2));
    EXPECT_EQ(t->skybox_models.at(1), "environments\\sky\\day.m2");
    EXPECT_FALSE(t->skybox_models.contains(2));

    // Map 0 at its global light's set 2: the sun colour is red; glow from the params.
    auto s = light_state_at(*t, 0, {0, 0, 0}, 100, 0, 0, 0);
    EXPECT_EQ(s[21], 1.0f);  // colour channel 0 starts at float 21
    EXPECT_EQ(s[45], 0.25f);
    EXPECT_EQ(s[12], 0.1f);
    // Standing on light 2 (inside its inner radius): its set 3 replaces the state.
    auto local = light_state_at(*t, 0, {17066.666f - 3.0f, 17066.666f - 1.0f, 2.0f}, 100, 0, 0, 0);
    EXPECT_EQ(local[21], 0.0f);
    EXPECT_EQ(local[45], 0.5f);  // set 3 has no params row
    // A map without lights takes light 1 as its base.
    EXPECT_EQ(light_state_at(*t, 9, {0, 0, 0}, 100, 0, 0, 0)[21], 1.0f);

    game_data_override_put("DBFilesClient\\LightSkybox.dbc", std::vector<uint8_t>{1, 2});
    EXPECT_FALSE(light_tables_load(GameData{}));
}

TEST(LightTables, ALaterParamsRowReplacesTheSkyboxToo) {
    ScopedOverrideTable overrides;
    WdbcBuilder params(9);
    params.row({2u, 1u, 5u, 0u, 0.25f, 0.1f, 0.2f, 0.3f, 0.4f}).row({2u, 0u, 0u, 0u, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f});
    game_data_override_put("DBFilesClient\\Light.dbc", WdbcBuilder(12).build());
    game_data_override_put("DBFilesClient\\LightIntBand.dbc", WdbcBuilder(34).build());
    game_data_override_put("DBFilesClient\\LightFloatBand.dbc", WdbcBuilder(34).build());
    game_data_override_put("DBFilesClient\\LightParams.dbc", params.build());
    game_data_override_put("DBFilesClient\\LightSkybox.dbc", WdbcBuilder(2).build());
    auto t = light_tables_load(GameData{});
    ASSERT_TRUE(t) << fmt::format("{:#}", t.error());
    EXPECT_EQ(t->glow.at(2), 0.5f);
    EXPECT_EQ(t->highlight_sky.at(2), 0.0f);
    EXPECT_FALSE(t->skybox_of_params.contains(2));  // the later row has none
}

TEST(LightState, DefaultsMagmaAndOcean) {
    ScopedOverrideTable overrides;
    LightTables t;
    t.lights.push_back({.id = 5, .map = 1, .world_x = 0, .world_y = 0, .height = 0,
                        .inner_radius = 0, .outer_radius = 0, .params = {}, .is_global = 0});
    EXPECT_EQ(light_state_at(t, 1, {50, 50, 0}, 0, 0, 0, 0), light_state_default());
    t.int_bands[116] = LightBand{{0}, {0x000000FF}};
    auto magma = light_state_at(t, 1, {0, 0, 0}, 0, 0, 3, 0);
    EXPECT_EQ(magma[18 + 2], 1.0f);  // colour channel 7 of set 7, blue
    EXPECT_EQ(magma[12], 0.5f);      // water alphas missing: their defaults
    EXPECT_EQ(ocean_factors(2, 5.0f), (std::pair<float, float>{1.0f, 1.0f}));
    EXPECT_EQ(ocean_factors(2, -15.0f)->first, (1.0f + (-15.0f * 0.033333335f + 1.0f)) * 0.5f);
    EXPECT_EQ(ocean_factors(2, -40.0f)->second, 0.75f);
    EXPECT_EQ(ocean_factors(1, -5.0f), std::nullopt);
}

TEST(LightTables, SkyboxOfAPlace) {
    ScopedOverrideTable overrides;
    LightTables t;
    auto light = [](uint32_t id, uint32_t map, float x, float radius, uint8_t global, uint32_t params4) {
        LightRecord l;
        l.id = id;
        l.map = map;
        l.world_x = x;
        l.outer_radius = radius;
        l.is_global = global;
        l.params[4] = params4;
        return l;
    };
    t.lights = {light(1, 0, 0, 0, 1, 10), light(2, 0, 0, 0, 1, 11), light(3, 0, 100, 50, 0, 12),
                light(4, 0, 100, 30, 0, 13), light(5, 1, 0, 10, 0, 12)};
    for (uint32_t p = 10; p <= 13; ++p) {
        t.skybox_of_params[p] = p;
        t.skybox_models[p] = "sky" + std::to_string(p);
    }
    EXPECT_EQ(skybox_model_at(t, 0, {100, 0, 0}), "sky13");
    EXPECT_EQ(skybox_model_at(t, 0, {130, 0, 0}), "sky13");  // on the outer radius: inside
    EXPECT_EQ(skybox_model_at(t, 0, {500, 0, 0}), "sky11");  // the last global light
    EXPECT_EQ(skybox_model_at(t, 1, {500, 0, 0}), std::nullopt);
    EXPECT_EQ(skybox_model_at(t, 7, {0, 0, 0}), "sky10");    // light 1
}

}  // namespace
}  // namespace korvath::formats
