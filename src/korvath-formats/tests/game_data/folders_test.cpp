#include <gtest/gtest.h>

#include "korvath/formats/game_data/folders.hpp"
#include "korvath/testing/temp_dir.hpp"

namespace korvath::formats {
namespace {

TEST(Folders, ListReadAndTell) {
    testing::TempDir tmp;
    tmp.write("a.txt", "alpha");
    tmp.write("sub/b.txt", "beta");
    tmp.write(std::string_view("bad\xFF.txt"), "x");
    auto names = dir_list_names(tmp.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "sub"}));
    EXPECT_TRUE(dir_list_names(tmp.path() / "none").empty());
    EXPECT_EQ(fs_read_file(tmp.path() / "a.txt").value(), (std::vector<uint8_t>{'a', 'l', 'p', 'h', 'a'}));
    auto missing = fs_read_file(tmp.path() / "none.txt");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message().find("No such file"), std::string::npos);
    EXPECT_FALSE(fs_read_file(tmp.path() / "sub"));
    EXPECT_TRUE(fs_is_dir(tmp.path() / "sub"));
    EXPECT_FALSE(fs_is_dir(tmp.path() / "a.txt"));
}

}  // namespace
}  // namespace korvath::formats
