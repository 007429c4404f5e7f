#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "korvath/testing/temp_dir.hpp"
#include "local_state/archive_locale.hpp"
#include "local_state/atomic_write.hpp"
#include "local_state/character_move.hpp"
#include "local_state/state_env.hpp"
#include "local_state/state_paths.hpp"
#include "local_state/state_root.hpp"

namespace korvath::app::local_state {
namespace {

namespace fs = std::filesystem;
using korvath::testing::ScopedEnv;
using korvath::testing::TempDir;
using testing::StateEnv;

TEST(LocalStateRoot, FirstSwitchThatHoldsDecides) {
    {
        StateEnv env("/x");
        ScopedEnv capture("ZAT_CAPTURE", "1");
        EXPECT_EQ(local_state_root(), std::nullopt);
    }
    {
        StateEnv env("/x");
        ScopedEnv rig("ZAT_RIG", "1");
        EXPECT_EQ(local_state_root(), fs::path("/x"));
    }
    {
        StateEnv env("");
        EXPECT_EQ(local_state_root(), fs::path(""));
    }
}

TEST(LocalStateRoot, UnattendedRunKeepsOnePrivateRunFolder) {
    StateEnv env;
    ScopedEnv rig("ZAT_RIG", "1");
    const auto first = local_state_root();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->filename(), "korvath-config");
    EXPECT_TRUE(first->parent_path().filename().string().starts_with("korvath-run-"));
    EXPECT_EQ(local_state_root(), first);
    for (const fs::path& folder : {*first, first->parent_path()}) {
        struct stat st {};
        ASSERT_EQ(::lstat(folder.c_str(), &st), 0) << folder;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_TRUE(unattended_state_notice_due());
    // Removed while the client runs: made again at the next call.
    fs::remove_all(first->parent_path());
    EXPECT_EQ(local_state_root(), first);
    EXPECT_TRUE(fs::is_directory(*first));
    fs::remove_all(first->parent_path());
}

TEST(LocalStateRoot, PrivateFolderRefusesLinksAndOpenFolders) {
    TempDir tmp;
    EXPECT_TRUE(make_private_folder(tmp.path() / "mine"));
    EXPECT_TRUE(make_private_folder(tmp.path() / "mine"));
    fs::create_directory(tmp.path() / "target");
    fs::permissions(tmp.path() / "target", fs::perms::owner_all);
    fs::create_directory_symlink(tmp.path() / "target", tmp.path() / "link");
    EXPECT_FALSE(make_private_folder(tmp.path() / "link"));
    fs::create_directory(tmp.path() / "open");
    fs::permissions(tmp.path() / "open", fs::perms::all);
    EXPECT_FALSE(make_private_folder(tmp.path() / "open"));
    tmp.write("file", "x");
    EXPECT_FALSE(make_private_folder(tmp.path() / "file"));
}

TEST(LocalStateRoot, LinkedWorkTreeKeepsItsStateInTheMainCheckout) {
    TempDir tmp;
    const fs::path main = tmp.path() / "main";
    fs::create_directories(main / ".git" / "worktrees" / "wt");
    const fs::path wt = tmp.path() / "wt";
    tmp.write("wt/.git", "  gitdir: " + (main / ".git" / "worktrees" / "wt").string() + "\n");
    EXPECT_EQ(state_checkout_base(wt), main);

    tmp.write("wt/.probe-identity", "");
    EXPECT_EQ(state_checkout_base(wt), wt);
    fs::remove(wt / ".probe-identity");
    for (const char* text : {"gitdir: /", "gitdir: relative", "nothing", "gitdir: /no/such/a/b/c"}) {
        tmp.write("wt/.git", text);
        EXPECT_EQ(state_checkout_base(wt), wt) << text;
    }
    EXPECT_EQ(state_checkout_base(main), main);  // a real .git folder
}

TEST(LocalStateRoot, RunFolderJoinsBaseAndProcessId) {
    EXPECT_EQ(local_state_run_folder("/tmp", 42), fs::path("/tmp/korvath-run-42/korvath-config"));
}

TEST(StatePaths, FileNamesFromAccountAndCharacter) {
    StateEnv env("/x");
    struct Case {
        StateFileKind kind;
        const char* account;
        const char* character;
        const char* path;
    };
    for (const Case& c : {
             Case{StateFileKind::Macros, "Mr.Bob", "Zoë", "/x/macros/Mr_Bob-Zoë.txt"},
             Case{StateFileKind::Macros, "Mr.Bob", "", "/x/macros/Mr_Bob-unknown.txt"},
             Case{StateFileKind::Bindings, "A", "B", "/x/bindings/A-B.txt"},
             Case{StateFileKind::SavedVariables, "A", "B", "/x/saved/A-B"},
             Case{StateFileKind::AddonState, "a b", "Ünï-2", "/x/addon-state/a_b-Ünï_2.txt"},
             Case{StateFileKind::Layout, "\xff", "日本", "/x/layout/_-日本.txt"},
         })
        EXPECT_EQ(local_state_file_path(c.kind, c.account, c.character), fs::path(c.path))
            << c.path;
    EXPECT_EQ(local_state_cache_path("names.v1"), fs::path("/x/cache/names_v1.tsv"));
    EXPECT_EQ(local_state_fps_journal_path(), fs::path("/x/Diagnostics/fps-journal.csv"));
    EXPECT_EQ(local_state_shots_path(), fs::path("/x/shots.txt"));
}

TEST(StatePaths, NoFolderNoPaths) {
    StateEnv env("/x");
    ScopedEnv capture("ZAT_CAPTURE", "");
    EXPECT_EQ(local_state_file_path(StateFileKind::Chat, "A", "B"), std::nullopt);
    EXPECT_EQ(local_state_cache_path("c"), std::nullopt);
    EXPECT_EQ(local_state_shots_path(), std::nullopt);
}

TEST(StatePaths, LuaExtension) {
    for (auto [path, lua] :
         std::initializer_list<std::pair<const char*, bool>>{{"a/b.lua", true},
                                                             {"X\\Y.LuA", true},
                                                             {"b.luac", false},
                                                             {"lua", false},
                                                             {"dir.lua/file", false},
                                                             {".lua", true},
                                                             {"a.lu", false}})
        EXPECT_EQ(path_has_lua_extension(path), lua) << path;
}

TEST(StatePaths, ArchiveLocaleText) {
    formats::GameData data;
    data.locale_code = 0x656E5553;             // enUS
    EXPECT_EQ(archive_locale_text(data), "");  // no archives open
    data.archives.resize(1);
    EXPECT_EQ(archive_locale_text(data), "enUS");
    data.locale_code = 0x00006B6F;
    EXPECT_EQ(archive_locale_text(data), "ko");
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AtomicWrite, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    TempDir tmp;
    const fs::path target = tmp.path() / "deep" / "er" / "config.toml";
    ASSERT_FALSE(write_file_atomic(target, "one"));
    ASSERT_FALSE(write_file_atomic(target, "two"));
    EXPECT_EQ(read(target), "two");
    EXPECT_FALSE(fs::exists(tmp.path() / "deep" / "er" / "config.tmp"));
    EXPECT_EQ(atomic_temp_path("b/account.txt"), fs::path("b/account.tmp"));
    EXPECT_EQ(atomic_temp_path("b/noext"), fs::path("b/noext.tmp"));
}

TEST(AtomicWrite, FailuresAreReturned) {
    TempDir tmp;
    tmp.write("file", "x");
    EXPECT_TRUE(write_file_atomic(tmp.path() / "file" / "below.txt", "y"));
    EXPECT_FALSE(remove_file_if_present(tmp.path() / "absent"));
    EXPECT_FALSE(remove_file_if_present(tmp.path() / "file"));
    EXPECT_FALSE(fs::exists(tmp.path() / "file"));
}

TEST(CharacterMove, MovesEveryKindOrNothing) {
    TempDir tmp;
    const fs::path root = tmp.path();
    auto path = [&](StateFileKind k, const char* c) {
        return state_file_path_under(root, k, "Acc", c);
    };
    tmp.write(path(StateFileKind::Macros, "Old").lexically_relative(root).string(), "m");
    tmp.write(
        (path(StateFileKind::SavedVariables, "Old") / "A.lua").lexically_relative(root).string(),
        "s");

    // A taken new name holds everything back, also the kinds that would be free.
    tmp.write(path(StateFileKind::Layout, "New").lexically_relative(root).string(), "l");
    move_character_files_under(root, "Acc", "Old", "New");
    EXPECT_TRUE(fs::exists(path(StateFileKind::Macros, "Old")));

    fs::remove(path(StateFileKind::Layout, "New"));
    move_character_files_under(root, "Acc", "Old", "New");
    EXPECT_EQ(read(path(StateFileKind::Macros, "New")), "m");
    EXPECT_EQ(read(path(StateFileKind::SavedVariables, "New") / "A.lua"), "s");
    EXPECT_FALSE(fs::exists(path(StateFileKind::Macros, "Old")));

    // Names that give the same file names move nothing.
    tmp.write(path(StateFileKind::Chat, "Al-x").lexically_relative(root).string(), "c");
    move_character_files_under(root, "Acc", "Al-x", "Al.x");
    EXPECT_TRUE(fs::exists(path(StateFileKind::Chat, "Al-x")));
}

}  // namespace
}  // namespace korvath::app::local_state
