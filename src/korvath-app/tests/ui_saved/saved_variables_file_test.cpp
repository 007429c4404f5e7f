#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "korvath/testing/temp_dir.hpp"
#include "local_state/state_env.hpp"
#include "log_capture.hpp"
#include "ui_saved/saved_variables_file.hpp"

namespace korvath::app::ui_saved {
namespace {

class SavedVariablesFile : public ::testing::Test {
protected:
    korvath::testing::TempDir home;
    local_state::testing::StateEnv env{home.path().c_str()};
    std::filesystem::path file = home.path() / "saved-variables.lua";

    std::string read() {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SavedVariablesFile, GetReadsTheFirstAssignment) {
    EXPECT_EQ(saved_variable_get("Foo"), std::nullopt);
    home.write("saved-variables.lua", std::string(kSavedVariablesHeader) +
                                          "FooBar = 1\r\nFoo   =   \"1\"  \r\nFoo = 2\nBar=nil");
    EXPECT_EQ(saved_variable_get("Foo"), "\"1\"");
    EXPECT_EQ(saved_variable_get("Bar"), "nil");
    EXPECT_EQ(saved_variable_get("FooBar"), "1");
    EXPECT_EQ(saved_variable_get("Fo"), std::nullopt);
    EXPECT_EQ(kSavedVariablesHeader.size(), 146u);
}

TEST_F(SavedVariablesFile, SetReplacesEveryAssignmentOrAppends) {
    saved_variable_set("SHOW_BUFF_DURATIONS", "\"1\"");
    EXPECT_EQ(read(),
              "-- korvath saved variables: the UI's own remembered settings.\n"
              "SHOW_BUFF_DURATIONS = \"1\"\n");
    home.write("saved-variables.lua", "A = 1\r\nB = {\n}\nA=3\nAB = 4");
    saved_variable_set("A", "nil");
    saved_variable_set("C", "true");
    EXPECT_EQ(read(), "A = nil\nB = {\n}\nA = nil\nAB = 4\nC = true\n");
}

TEST_F(SavedVariablesFile, NamesThatAreNotPlainAreRefused) {
    korvath::app::testing::LogCapture log("korvath_app::ui_saved");
    for (const char* name : {"", "1abc", "a.b", "x = 1\nEvil", "end", "a b", "a[1]"}) {
        saved_variable_set(name, "1");
        EXPECT_FALSE(std::filesystem::exists(file)) << name;
    }
    EXPECT_TRUE(log.contains("warning: saved variables: 'a.b' is not a plain name — not written"));
    for (const char* name : {"_G2", "Foo", "ending", "x"})
        EXPECT_TRUE(plain_script_name(name)) << name;
}

}  // namespace
}  // namespace korvath::app::ui_saved
