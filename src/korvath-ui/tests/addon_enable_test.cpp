#include <gtest/gtest.h>

#include "korvath/ui/script/addon_enable.hpp"

namespace korvath::ui::script {
namespace {

TEST(AddonEnable, NamesFoldCaseAndKeepTheirFirstSpelling) {
    AddonEnableStore store;
    EXPECT_EQ(addon_enable_get(store, "Foo"), kAddonUnknown);
    addon_enable_set(store, "FooBar", true);
    addon_enable_set(store, "foobar", false);
    ASSERT_EQ(store.entries.size(), 1u);
    EXPECT_EQ(store.entries[0], (std::pair<std::string, bool>{"FooBar", false}));
    EXPECT_EQ(addon_enable_get(store, "FOOBAR"), kAddonDisabled);
    EXPECT_EQ(addon_enable_get(store, "F\xC3\xB6oBar"), kAddonUnknown);
    EXPECT_FALSE(store.changed);  // plain stores come from the host's saved copy
}

TEST(AddonEnable, RememberingMarksChangesOnly) {
    AddonEnableStore store;
    addon_enable_remember(store, "NoEntry", false);  // a name without an add-on is remembered for later
    EXPECT_TRUE(store.changed);
    EXPECT_EQ(addon_enable_get(store, "noentry"), kAddonDisabled);
    store.changed = false;
    addon_enable_remember(store, "NOENTRY", false);
    EXPECT_FALSE(store.changed);
    addon_enable_remember(store, "NoEntry", true);
    EXPECT_TRUE(store.changed);
    EXPECT_EQ(addon_enable_get(store, "NoEntry"), kAddonEnabled);
}

}  // namespace
}  // namespace korvath::ui::script
