#include <set>

#include <gtest/gtest.h>

#include "cvars/cvar_defaults.hpp"

namespace korvath::app::cvars {
namespace {

TEST(CvarDefaults, LocaleVariantsAndCaseFoldedNames) {
    struct Case {
        const char* name;
        uint32_t key;
        std::optional<std::string> value;
    };
    for (const Case& c :
         {Case{"GXWINDOW", 4, "1"}, Case{"GXWINDOW", 0, "0"}, Case{"gxMaximize", 4, "1"},
          Case{"AutoInteract", 1, "1"}, Case{"AutoInteract", 4, "0"}, Case{"farclip", 1, "350"},
          Case{"gxResolution", 0, "1600x900"}, Case{"uiScale", 0, "0.9"}, Case{"realmName", 0, ""},
          Case{"noSuchSetting", 0, std::nullopt}})
        EXPECT_EQ(cvar_default_for(c.name, c.key), c.value) << c.name << " " << c.key;
}

TEST(CvarDefaults, TableShape) {
    const auto rows = cvar_default_rows();
    std::set<std::string> folded;
    size_t staged = 0, validated = 0, variants = 0;
    for (const auto& row : rows) {
        EXPECT_TRUE(folded.insert(fold_name(row.name)).second) << row.name;
        staged += row.staged_apply;
        validated += row.validator != nullptr;
        variants += row.provenance == CvarProvenance::LocaleVariants;
        // A validated default passes its own check.
        if (row.validator) {
            EXPECT_TRUE(row.validator(row.default_value, row.default_value).accept) << row.name;
        }
    }
    EXPECT_EQ(rows.size(), 386u);
    EXPECT_EQ(staged, 25u);
    EXPECT_EQ(variants, 3u);
    EXPECT_GT(validated, 50u);
    EXPECT_EQ(rows[142].name, "cameraCustomViewSmoothing");
}

TEST(CvarDefaults, StoreHoldsTheLocaleResolvedDefaults) {
    CvarStore store = cvar_store_new(1);
    ASSERT_EQ(store.cvars.size(), 386u);
    EXPECT_EQ(store.find("AutoInteract")->value, "1");
    EXPECT_EQ(store.find("AutoInteract")->default_value, "1");
    EXPECT_TRUE(store.find("gxVSync")->staged_apply);
    EXPECT_FALSE(store.find("gxVSync")->addon);
    EXPECT_EQ(store.locale_key, 1u);
    EXPECT_FALSE(store.dirty);
}

}  // namespace
}  // namespace korvath::app::cvars
