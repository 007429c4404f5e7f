#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "korvath/testing/temp_dir.hpp"
#include "local_state/state_env.hpp"
#include "ui_saved/account_bindings.hpp"

namespace korvath::app::ui_saved {
namespace {

using Pairs = std::vector<BindingPair>;
using Groups = std::vector<BindingOverride>;

const Pairs kDefaults{{"W", "MOVEFORWARD"},
                      {"UP", "MOVEFORWARD"},
                      {"SPACE", "JUMP"},
                      {"S", "MOVEBACKWARD"},
                      {"NUMLOCK", "TOGGLEAUTORUN"}};

TEST(BindingsParse, LinesTheReaderAccepts) {
    EXPECT_EQ(bindings_parse("# comment\r\n\n  bind jump space  \r\nBind JUMP X\nbind\nunbind A B\n"
                             "bind MoveForward\tshift-1 \u00A0 BUTTON4\nbind JUMP"),
              (Groups{{"JUMP", {"SPACE"}}, {"MOVEFORWARD", {"SHIFT-1", "BUTTON4"}}, {"JUMP", {}}}));
    EXPECT_EQ(bindings_parse(""), Groups{});
}

TEST(BindingsMerge, OverridesTakeActionsAndKeys) {
    struct Case {
        const char* file;
        Pairs merged;
    };
    for (const Case& c : {
             Case{"bind JUMP",
                  {{"W", "MOVEFORWARD"},
                   {"UP", "MOVEFORWARD"},
                   {"S", "MOVEBACKWARD"},
                   {"NUMLOCK", "TOGGLEAUTORUN"}}},
             Case{"bind TOGGLEAUTORUN W",
                  {{"UP", "MOVEFORWARD"},
                   {"SPACE", "JUMP"},
                   {"S", "MOVEBACKWARD"},
                   {"W", "TOGGLEAUTORUN"}}},
             Case{"Bind JUMP X\n", kDefaults},
             Case{"bind moveforward up\nbind jump w",
                  {{"S", "MOVEBACKWARD"},
                   {"NUMLOCK", "TOGGLEAUTORUN"},
                   {"UP", "MOVEFORWARD"},
                   {"W", "JUMP"}}},
         })
        EXPECT_EQ(bindings_merge(bindings_parse(c.file), kDefaults), c.merged) << c.file;
}

TEST(BindingsDiff, OnlyWhatDiffersFromTheDefaults) {
    struct Case {
        Pairs state;
        std::string body;
    };
    for (const Case& c : {
             Case{kDefaults, ""},
             Case{{}, "bind MOVEFORWARD\nbind JUMP\nbind MOVEBACKWARD\nbind TOGGLEAUTORUN\n"},
             Case{{{"UP", "MOVEFORWARD"},
                   {"W", "MOVEFORWARD"},
                   {"SPACE", "JUMP"},
                   {"S", "MOVEBACKWARD"},
                   {"NUMLOCK", "TOGGLEAUTORUN"}},
                  "bind MOVEFORWARD UP W\n"},
             Case{{{"W", "MOVEFORWARD"},
                   {"UP", "MOVEFORWARD"},
                   {"SPACE", "JUMP"},
                   {"S", "MOVEBACKWARD"},
                   {"NUMLOCK", "TOGGLEAUTORUN"},
                   {"F", "FOLLOW"}},
                  "bind FOLLOW F\n"},
         })
        EXPECT_EQ(bindings_diff_text(bindings_group(c.state), kDefaults),
                  std::string(kBindingsHeader) + c.body);
    EXPECT_EQ(kBindingsHeader.size(), 44u);
}

TEST(BindingsAccountFile, SavedStateLoadsBack) {
    korvath::testing::TempDir home;
    local_state::testing::StateEnv env(home.path().c_str());
    EXPECT_EQ(bindings_account_load(kDefaults), kDefaults);
    const Pairs state{
        {"UP", "MOVEFORWARD"}, {"SPACE", "JUMP"}, {"W", "FOLLOW"}, {"S", "MOVEBACKWARD"}};
    bindings_account_save(state, kDefaults);
    std::ifstream in(home.path() / "bindings" / "account.txt");
    EXPECT_EQ(
        std::string(std::istreambuf_iterator<char>(in), {}),
        std::string(kBindingsHeader) + "bind MOVEFORWARD UP\nbind FOLLOW W\nbind TOGGLEAUTORUN\n");
    Pairs loaded = bindings_account_load(kDefaults);
    auto sorted = [](Pairs p) {
        std::sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.key < b.key; });
        return p;
    };
    EXPECT_EQ(sorted(loaded), sorted(state));
}

TEST(BindingsMerge, LongFilesStayLinear) {
    // Every line a new action and key: the merged list grows with the file.
    std::string file;
    for (int i = 0; i < 20000; ++i)
        file += "bind A" + std::to_string(i) + " K" + std::to_string(i) + "\n";
    file += "bind A0 K19999\n";
    const Pairs merged = bindings_merge(bindings_parse(file), kDefaults);
    ASSERT_EQ(merged.size(), kDefaults.size() + 19999);
    EXPECT_EQ(merged.back(), (BindingPair{"K19999", "A0"}));
}

}  // namespace
}  // namespace korvath::app::ui_saved
