#include "korvath/formats/spells/spell_forms.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;
using testing::WdbcBuilder;
using testing::WdbcCell;

TEST(SpellForms, FormsMechanicsAndFocusObjects) {
    ScopedOverrideTable overrides;
    WdbcBuilder forms(14), icons(2), mechanics(10), focus(10);
    std::vector<WdbcCell> bear(14, WdbcCell(0u));
    bear[0] = 5u; bear[1] = 2u; bear[2] = "Bear Form"; bear[11] = 0x1u; bear[12] = 7u; bear[13] = 40u;
    forms.row(bear);
    bear[0] = 6u; bear[2] = ""; bear[13] = 41u;
    forms.row(bear);
    icons.row({40u, "Interface\\Icons\\Bear"});
    mechanics.row({1u, "Charmed", "", "", "Bezaubert"}).row({2u, ""});
    focus.row({3u, "Anvil"});
    test::GameDataFixture fx({{"DBFilesClient\\SpellShapeshiftForm.dbc", forms.build()},
                              {"DBFilesClient\\SpellIcon.dbc", icons.build()},
                              {"DBFilesClient\\SpellMechanic.dbc", mechanics.build()},
                              {"DBFilesClient\\SpellFocusObject.dbc", focus.build()}});
    auto f = spell_shapeshift_forms_load(fx.data);
    ASSERT_TRUE(f) << fmt::format("{:#}", f.error());
    EXPECT_EQ(f->at(5).name, "Bear Form");
    EXPECT_EQ(f->at(5).icon_path, "Interface\\Icons\\Bear");
    EXPECT_EQ(f->at(5).creature_type, 7u);
    EXPECT_EQ(f->at(6).name, "");
    EXPECT_FALSE(f->at(6).icon_path);  // icon 41 is unknown
    auto m = spell_mechanic_names_load(fx.data);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->at(1), "Charmed");
    EXPECT_FALSE(m->contains(2));
    fx.data.locale_index = 3;
    EXPECT_EQ(spell_mechanic_names_load(fx.data)->at(1), "Bezaubert");
    EXPECT_EQ(spell_focus_object_names_load(fx.data)->size(), 0u);  // no deDE name
    fx.data.locale_index = 0;
    EXPECT_EQ(spell_focus_object_names_load(fx.data)->at(3), "Anvil");

    std::vector<DbcField> twelve(12, DbcField{DbcFieldKind::U32, 1});
    const auto short_rows = spell_shapeshift_forms_from_table(dbc::DbcTable::from_rows({}, {twelve}, {0}), {{1, "x"}}, 0);
    EXPECT_EQ(short_rows.at(1).flags, 1u);
    EXPECT_EQ(short_rows.at(1).creature_type, 0u);
    EXPECT_FALSE(short_rows.at(1).icon_path);
}

}  // namespace
}  // namespace korvath::formats
