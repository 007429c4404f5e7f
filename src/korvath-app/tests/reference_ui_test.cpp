#include "ui_script/reference_ui.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "korvath/testing/install/mini_install.hpp"
#include "korvath/testing/temp_dir.hpp"

namespace korvath::app::ui_script::reference_ui {
namespace {

using korvath::testing::TempDir;

TEST(ReferenceUiChainBuild, OpensTheFolderOrSaysWhyNot) {
    TempDir tmp;
    auto data = korvath::testing::write_mini_install(tmp.path());
    ASSERT_TRUE(data.has_value());
    auto opened = reference_ui_chain_build(*data);
    EXPECT_FALSE(opened.status.has_value());
    EXPECT_EQ(opened.chain->archives.size(), 2u);

    auto none = reference_ui_chain_build(std::nullopt);
    ASSERT_TRUE(none.status.has_value());
    EXPECT_EQ(none.status->kind, ChainStatusKind::NoClientData);
    EXPECT_TRUE(none.status->message.starts_with("ui_script: no client data — the stock"));
    EXPECT_TRUE(none.chain->archives.empty());

    tmp.write("Empty/readme.txt", "no archives here");
    auto failed = reference_ui_chain_build(tmp.path() / "Empty");
    ASSERT_TRUE(failed.status.has_value());
    EXPECT_EQ(failed.status->kind, ChainStatusKind::OpenFailed);
    EXPECT_EQ(failed.status->message,
              "ui_script: opening the patch chain to source the reference UI: no known ostvale "
              "MPQs found in " + (tmp.path() / "Empty").string());
    EXPECT_TRUE(failed.chain->archives.empty());
}

// In a child process: the chain is built once per process.
TEST(UiPatchChainDeathTest, WithoutDataTheFirstRequestReportsItAndLaterOnesNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::setenv("ZAT_DATA", "", 1);  // set and empty: no install
            std::fprintf(stderr, "first\n");
            const auto* chain = &ui_patch_chain();
            std::fprintf(stderr, "second\n");
            const bool same = &ui_patch_chain() == chain && chain->archives.empty();
            std::fprintf(stderr, "end\n");
            std::exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0),
        "^first\n[^\n]*warning korvath_app::ui_script: ui_script: no client data[^\n]*\n"
        "second\nend\n$");
}

}  // namespace
}  // namespace korvath::app::ui_script::reference_ui
