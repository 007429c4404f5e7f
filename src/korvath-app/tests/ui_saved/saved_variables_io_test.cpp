#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "korvath/testing/temp_dir.hpp"
#include "local_state/state_env.hpp"
#include "log_capture.hpp"
#include "ui_saved/saved_variables_file.hpp"
#include "ui_saved/saved_variables_io.hpp"

namespace korvath::app::ui_saved {
namespace {

namespace fs = std::filesystem;

// A VM stand-in: globals as ready value texts, chunks that fail when they hold "error".
struct FakeVm : SavedVariablesVm {
    std::vector<std::pair<std::string, std::string>> globals;  // name, value text ("" = function)
    std::set<fs::path> failed;
    std::vector<std::string> ran, carried;
    int loaded_events = 0;

    std::vector<std::string> saved_variable_names() override {
        std::vector<std::string> names;
        for (const auto& g : globals) names.push_back(g.first);
        return names;
    }
    std::string serialize_globals(const std::vector<std::string>&,
                                  std::vector<std::string>& notes) override {
        std::string out, skipped;
        for (const auto& [name, value] : globals) {
            if (value.empty()) {
                skipped += (skipped.empty() ? "" : ", ") + name;
                continue;
            }
            out += name + " = " + value + "\n";
        }
        if (!skipped.empty()) notes.push_back("not serializable, skipped: " + skipped);
        return out;
    }
    std::optional<std::string> exec_text(std::string_view text) override {
        ran.emplace_back(text);
        if (text.find("error") != std::string_view::npos) return "[string \"(chunk)\"]:1: boom";
        return std::nullopt;
    }
    std::optional<std::string> set_carried_global(std::string_view name,
                                                  std::string_view value) override {
        if (name == "BAD") return "no unit frames";
        carried.push_back(std::string(name) + "=" + std::string(value));
        return std::nullopt;
    }
    bool file_failed(const fs::path& path) override { return failed.contains(path); }
    void mark_failed(const fs::path& path) override { failed.insert(path); }
    void fire_variables_loaded() override { ++loaded_events; }
};

class SavedVariablesIo : public ::testing::Test {
protected:
    korvath::testing::TempDir home;
    local_state::testing::StateEnv env{home.path().c_str()};
    korvath::app::testing::LogCapture log{"korvath_app::ui_saved"};
    fs::path file = home.path() / "saved-variables.lua";
    FakeVm vm;

    std::string read() {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SavedVariablesIo, SaveWritesTheHeaderAndTheLines) {
    saved_variables_save(vm);
    EXPECT_FALSE(fs::exists(file));  // an empty save list writes nothing

    vm.globals = {{"Foo", "{\n\t[1] = 10,\n\t[2] = 20,\n}"}, {"Fn", ""}, {"Flag", "nil"}};
    saved_variables_save(vm);
    EXPECT_EQ(read(), std::string(kSavedVariablesHeader) +
                          "Foo = {\n\t[1] = 10,\n\t[2] = 20,\n}\nFlag = nil\n");
    EXPECT_TRUE(log.contains("warning: saved variables: not serializable, skipped: Fn"));
    EXPECT_TRUE(log.contains("info: saved variables: wrote " + file.string() + " (3 names)"));
}

TEST_F(SavedVariablesIo, AFileThatFailedToLoadIsLeftByteForByte) {
    const std::string broken = "Foo = {error\r\n\xff";
    home.write("saved-variables.lua", broken);
    vm.globals = {{"Foo", "1"}};
    saved_variables_load(vm, {{"NAMEPLATES_ON", "1"}, {"BAD", "0"}});
    EXPECT_EQ(vm.loaded_events, 1);
    EXPECT_EQ(vm.carried, std::vector<std::string>{"NAMEPLATES_ON=1"});
    EXPECT_TRUE(log.contains("warning: nameplates: carrying BAD over: no unit frames"));
    EXPECT_TRUE(log.contains("warning: saved variables: " + file.string() +
                             " did not load ([string \"(chunk)\"]:1: boom) — running on defaults, "
                             "and leaving the file as it is"));
    saved_variables_save(vm);
    saved_variables_save(vm);
    EXPECT_EQ(read(), broken);
    EXPECT_TRUE(log.contains("warning: saved variables: " + file.string() +
                             " did not load this session — left as it is"));
}

TEST_F(SavedVariablesIo, LoadRunsTheFileOrSkipsAMissingOne) {
    saved_variables_load(vm, {});
    EXPECT_TRUE(vm.ran.empty());
    EXPECT_EQ(vm.loaded_events, 1);
    EXPECT_TRUE(log.lines().empty());

    home.write("saved-variables.lua", "Foo = 1\n");
    saved_variables_load(vm, {});
    EXPECT_EQ(vm.ran, std::vector<std::string>{"Foo = 1\n"});
    EXPECT_TRUE(log.contains("info: saved variables: loaded " + file.string()));
    EXPECT_TRUE(vm.failed.empty());

    fs::remove(file);
    fs::create_directory(file);
    saved_variables_load(vm, {});
    EXPECT_TRUE(vm.failed.contains(file));
    EXPECT_EQ(vm.loaded_events, 3);
}

}  // namespace
}  // namespace korvath::app::ui_saved
