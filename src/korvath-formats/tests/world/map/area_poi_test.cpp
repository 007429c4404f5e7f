#include <gtest/gtest.h>

#include "korvath/formats/world/map/area_poi.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/interface/world_state_ui.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(AreaPoi, ListKeepsEveryRowIndexFindsTheLast) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(29);
    auto row = [](uint32_t id, const char* name, const char* desc_de) {
        std::vector<testing::WdbcCell> r(29, 0u);
        r[0] = id;
        r[4] = 1.0f;
        r[5] = 2.0f;
        r[6] = 3.0f;
        r[13] = name;
        r[22] = desc_de;
        r[28] = 77u;
        return r;
    };
    b.row(row(9, "Stormwind", "Stadt")).row(row(9, "", "Zweite"));
    game_data_override_put("DBFilesClient\\AreaPOI.dbc", b.build());
    GameData data;
    data.locale_index = 3;
    auto c = area_poi_catalog_load(data).value();
    ASSERT_EQ(c.records.size(), 2u);
    EXPECT_EQ(c.records[0].name, "Stormwind");
    EXPECT_EQ(area_poi_get(c, 9)->description, "Zweite");
    EXPECT_EQ(area_poi_get(c, 9)->name, "");
    EXPECT_EQ(c.records[0].position, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(c.records[0].world_state_id, 77u);
}

TEST(WorldStateUi, ColumnsAndLocalizedTexts) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(39);
    std::vector<testing::WdbcCell> r(39, 0u);
    r[0] = 1u;
    r[1] = 489u;
    r[3] = "icon";
    r[7] = "Text de";
    r[16] = "Tooltip de";
    r[23] = 1581u;
    r[25] = "dyn";
    r[35] = "CAPTUREPOINT";
    r[38] = 3u;
    b.row(r);
    game_data_override_put("DBFilesClient\\WorldStateUI.dbc", b.build());
    GameData data;
    data.locale_index = 3;
    auto list = world_state_ui_load(data).value();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].map_id, 489u);
    EXPECT_EQ(list[0].text, "Text de");
    EXPECT_EQ(list[0].tooltip, "Tooltip de");
    EXPECT_EQ(list[0].dynamic_tooltip, "");
    EXPECT_EQ(list[0].state_variable, 1581u);
    EXPECT_EQ(list[0].extended_ui, "CAPTUREPOINT");
    EXPECT_EQ(list[0].extended_ui_state_variables[2], 3u);
}

}  // namespace
}  // namespace korvath::formats
