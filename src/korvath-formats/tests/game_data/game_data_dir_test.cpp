#include "korvath/formats/game_data/game_data_dir.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/temp_dir.hpp"

namespace korvath::formats {
namespace {

using korvath::testing::ScopedEnv;
using korvath::testing::TempDir;

TEST(GameDataDir, ZatDataComesFirstAndWinsWhenItExists) {
    ScopedGameDataRoot root;
    TempDir tmp;
    std::filesystem::create_directories(tmp.path() / "Data");
    ScopedEnv env("ZAT_DATA", (tmp.path() / "Data").c_str());
    auto candidates = game_data_dir_candidates();
    ASSERT_GE(candidates.size(), 3u);
    EXPECT_EQ(candidates.front(), tmp.path() / "Data");
    EXPECT_EQ(find_game_data_dir(), tmp.path() / "Data");
}

TEST(GameDataDir, EmptyZatDataMeansNoCandidate) {
    ScopedGameDataRoot root;
    ScopedEnv env("ZAT_DATA", "");
    EXPECT_TRUE(game_data_dir_candidates().empty());
    EXPECT_FALSE(find_game_data_dir().has_value());
}

TEST(GameDataDir, MissingFoldersAreSkippedAndTheProgramFolderIsSearched) {
    ScopedGameDataRoot root;
    ScopedEnv env("ZAT_DATA", "/nonexistent/korvath/Data");
    auto candidates = game_data_dir_candidates();
    ASSERT_GE(candidates.size(), 3u);
    EXPECT_EQ(candidates[candidates.size() - 2].filename(), "Data");
    EXPECT_EQ(candidates.back(), candidates[candidates.size() - 2].parent_path() / "ZaT" / "Data");
}

TEST(GameDataDir, NoRootUntilTheCallerSetsOne) {
    // Where the library was built plays no part: only the caller's root is searched.
    ScopedGameDataRoot root;
    EXPECT_EQ(game_data_root(), std::nullopt);
    ScopedEnv env("ZAT_DATA", "/nonexistent/korvath/Data");
    EXPECT_EQ(game_data_dir_candidates().size(), 3u);
}

TEST(GameDataDir, TheFirstRootSetWinsAndTheGuardPutsTheEarlierOneBack) {
    ScopedGameDataRoot outer;
    set_game_data_root("/srv/outer");
    {
        ScopedGameDataRoot root;
        set_game_data_root("");
        set_game_data_root("/srv/first");
        set_game_data_root("/srv/second");
        EXPECT_EQ(game_data_root(), std::filesystem::path("/srv/first"));
        ScopedEnv env("ZAT_DATA", nullptr);
        EXPECT_EQ(game_data_dir_candidates().front(), std::filesystem::path("/srv/first/ZaT/Data"));
    }
    EXPECT_EQ(game_data_root(), std::filesystem::path("/srv/outer"));
}

}  // namespace
}  // namespace korvath::formats
