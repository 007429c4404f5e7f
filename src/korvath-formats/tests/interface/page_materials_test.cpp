#include "korvath/formats/interface/page_materials.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(PageMaterials, NamesById) {
    ScopedOverrideTable overrides;
    WdbcBuilder pages(2);
    pages.row({1u, "Stone"});
    test::GameDataFixture fx({{"DBFilesClient\\PageTextMaterial.dbc", pages.build()}});
    EXPECT_EQ(page_text_material_load(fx.data)->at(1), "Stone");
}

}  // namespace
}  // namespace korvath::formats
