#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "cvars/config_save.hpp"
#include "cvars/cvar_defaults.hpp"
#include "cvars/early_settings.hpp"
#include "cvars/local_config.hpp"
#include "korvath/testing/temp_dir.hpp"
#include "local_state/state_env.hpp"
#include "log_capture.hpp"

namespace korvath::app::cvars {
namespace {

namespace fs = std::filesystem;
using korvath::app::testing::LogCapture;
using korvath::testing::TempDir;

std::string header_and(std::string_view body) {
    return std::string(kLocalConfigHeader) + std::string(body);
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LocalConfigParse, Documents) {
    struct Case {
        const char* text;
        std::optional<LocalConfigMap> map;  // none: refused
    };
    for (const Case& c : {
             Case{"[cvars]\nfarclip = \"500\"\n", LocalConfigMap{{"farclip", "500"}}},
             Case{"# only a comment\n", LocalConfigMap{}},
             Case{"[cvars]\n\"odd key\" = 'lit'\nB = \"\\u00e9\"\n",
                  LocalConfigMap{{"B", "é"}, {"odd key", "lit"}}},
             Case{"other = 1\n[cvars]\n", LocalConfigMap{}},
             Case{"[cvars]\nfarclip = 500\n", std::nullopt},
             Case{"[cvars]\nx = true\n", std::nullopt},
             Case{"cvars = \"x\"\n", std::nullopt},
             Case{"[cvars]\nx = [\"a\"]\n", std::nullopt},
             Case{"[cvars\n", std::nullopt},
             Case{"[cvars]\nx = \"\xff\"\n", std::nullopt},
             Case{"[cvars]\na = \"1\"\na = \"2\"\n", std::nullopt},
         }) {
        auto parsed = local_config_parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.map.has_value()) << c.text;
        if (parsed && c.map) {
            EXPECT_EQ(*parsed, *c.map) << c.text;
        }
        if (!parsed) {
            EXPECT_FALSE(parsed.error().empty());
        }
    }
}

TEST(LocalConfigParse, WrittenTextReadsBack) {
    const LocalConfigMap map{{"FARCLIP", "500"},
                             {"with space", "quote \" back \\ tab \t nl \n del \x7f"},
                             {"", "empty key"},
                             {"ünï", "日本"}};
    const std::string text = local_config_text(map);
    EXPECT_TRUE(text.starts_with(kLocalConfigHeader));
    EXPECT_EQ(local_config_parse(text), map);
    EXPECT_EQ(local_config_text({}), header_and("[cvars]\n"));
}

class LocalConfigFile : public ::testing::Test {
protected:
    TempDir home;
    local_state::testing::StateEnv env{home.path().c_str()};
    LogCapture log{"korvath_app::cvars"};
    CvarStore store = cvar_store_new(0);
    fs::path file = home.path() / "config.toml";

    void load(std::string_view body) {
        home.write("config.toml", header_and(body));
        local_config_apply(store, local_config_load());
    }
};

TEST_F(LocalConfigFile, StartUpAppliesKnownKeysAndKeepsTheRest) {
    cvar_set_session(store, "anisotropic", "4");
    load(
        "[cvars]\n"
        "FARCLIP = \"500\"\n"
        "anisotropic = \"8\"\n"
        "cameraPitch = \"120\"\n"
        "gxVSync = \"0\"\n"
        "mousespeed = \"fast\"\n"
        "myAddonVar = \"x\"\n");
    EXPECT_EQ(store.find("farclip")->value, "500");
    EXPECT_EQ(store.find("anisotropic")->value, "4");
    EXPECT_EQ(store.find("gxVSync")->value, "0");
    EXPECT_EQ(store.find("gxVSync")->staged, std::nullopt);
    EXPECT_EQ(store.find("mousespeed")->value, "1");
    EXPECT_EQ(store.find("cameraPitch")->value, "120");  // refused, applied, not announced
    EXPECT_EQ(store.changes,
              (std::vector<CvarChanged>{{"farclip", "350", "500"}, {"gxVSync", "1", "0"}}));
    EXPECT_EQ(store.console_lines, (std::vector<std::string>{"Value out of range (-89 - 89)"}));
    EXPECT_EQ(store.file_values.size(), 6u);
    EXPECT_FALSE(store.dirty);
    for (const char* line :
         {"warning: config: unknown cvar 'myAddonVar' — preserved, not applied",
          "info: config: anisotropic is owned by this session, not the file (file value kept)",
          "warning: config: mousespeed: unparseable value 'fast' ignored"})
        EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(LocalConfigFile, SavesOnlyWhatMovedUnderTheFileSpelling) {
    load("[cvars]\nFARCLIP = \"400\"\nfarclip = \"450\"\nmyAddonVar = \"x\"\n");
    EXPECT_EQ(store.find("farclip")->value, "450");  // the last spelling in byte order decides

    cvar_set(store, "farclip", "500", false);
    cvar_set(store, "MasterVolume", "0.5", false);
    cvar_set(store, "gxVSync", "0", false);  // staged: not written
    cvars_write_local_config(store);
    EXPECT_FALSE(store.dirty);
    EXPECT_EQ(read(file), header_and("[cvars]\nFARCLIP = \"500\"\nMasterVolume = \"0.5\"\n"
                                     "farclip = \"450\"\nmyAddonVar = \"x\"\n"));
    EXPECT_FALSE(fs::exists(home.path() / "config.tmp"));

    cvar_set(store, "farclip", "350", false);
    cvar_set(store, "MasterVolume", "1.0", false);
    cvars_write_local_config(store);
    EXPECT_EQ(read(file), header_and("[cvars]\nfarclip = \"450\"\nmyAddonVar = \"x\"\n"));
    EXPECT_EQ(store.file_values.size(), 2u);
}

TEST_F(LocalConfigFile, FirstSaveWritesTheHeaderAndOneTable) {
    cvar_set(store, "farclip", "500", false);
    cvars_write_local_config(store);
    EXPECT_EQ(read(file), header_and("[cvars]\nfarclip = \"500\"\n"));
}

TEST_F(LocalConfigFile, MalformedFileIsSetAsideNeverOverwritten) {
    load("[cvars]\nfarclip = 500\n");
    EXPECT_EQ(store.find("farclip")->value, "350");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(
        log.lines()[0].starts_with("warning: config: " + file.string() + " is malformed ("));
    EXPECT_TRUE(log.lines()[0].ends_with(") — running on defaults"));
    EXPECT_EQ(read(home.path() / "config.toml.bad"), header_and("[cvars]\nfarclip = 500\n"));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(LocalConfigFile, UnreadableFileIsNotWrittenOver) {
    fs::create_directory(file);  // reading a folder fails
    local_config_apply(store, local_config_load());
    EXPECT_TRUE(log.lines().at(0).starts_with("warning: config: cannot read " + file.string()));
    cvar_set(store, "farclip", "500", false);
    cvars_write_local_config(store);
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(LocalConfigFile, FailedWriteKeepsDirtyForTheExitSave) {
    home.write("blocker", "x");
    local_state::testing::StateEnv blocked{(home.path() / "blocker").c_str()};
    cvar_set(store, "farclip", "500", false);
    cvars_write_local_config(store);
    EXPECT_TRUE(store.dirty);
    EXPECT_FALSE(config_save_due(store, *store.last_change + std::chrono::seconds(5)));
    EXPECT_TRUE(log.lines().back().starts_with("warning: config: cannot write "));
    cvar_set(store, "farclip", "510", false);
    EXPECT_TRUE(config_save_due(store, *store.last_change + std::chrono::seconds(1)));
}

TEST(ConfigSaveDue, OneWriteASecondAfterTheLastChange) {
    CvarStore store = cvar_store_new(0);
    EXPECT_FALSE(config_save_due(store, MonotonicInstant{}));
    const auto t0 = MonotonicInstant{} + std::chrono::hours(1);
    store.dirty = true;
    store.last_change = t0;
    EXPECT_FALSE(config_save_due(store, t0 + std::chrono::milliseconds(500)));
    store.last_change = t0 + std::chrono::milliseconds(500);  // a second change
    EXPECT_FALSE(config_save_due(store, t0 + std::chrono::milliseconds(1000)));
    EXPECT_FALSE(config_save_due(store, t0 + std::chrono::milliseconds(1499)));
    EXPECT_TRUE(config_save_due(store, t0 + std::chrono::milliseconds(1500)));
    store.last_change.reset();
    EXPECT_TRUE(config_save_due(store, t0));
}

TEST_F(LocalConfigFile, EarlySettingsReadTheFileElseTheDefault) {
    EXPECT_EQ(saved_resolution(), window_config::kDefaultWindowSize);
    EXPECT_EQ(settings_number_early("farclip"), 350.0);
    home.write("config.toml", header_and("[cvars]\nFARCLIP = \"500\"\nGXRESOLUTION = \"1280x720\"\n"
                                         "mousespeed = \"fast\"\n"));
    EXPECT_EQ(saved_resolution(), (window_config::WindowSize{1280, 720}));
    EXPECT_EQ(settings_number_early("farClip"), 500.0);
    EXPECT_EQ(settings_number_early("mousespeed"), 1.0);
    EXPECT_EQ(settings_number_early("gxResolution"), std::nullopt);
    EXPECT_EQ(settings_number_early("nothing"), std::nullopt);
    EXPECT_EQ(local_config_read_key("gxresolution"), "1280x720");
    home.write("config.toml",
               std::string(kLocalConfigHeader) + "[cvars]\ngxResolution = \"0x720\"\n");
    EXPECT_EQ(saved_resolution(), window_config::kDefaultWindowSize);
    home.write("config.toml", "not toml at all [");
    EXPECT_EQ(saved_resolution(), window_config::kDefaultWindowSize);
}

}  // namespace
}  // namespace korvath::app::cvars
