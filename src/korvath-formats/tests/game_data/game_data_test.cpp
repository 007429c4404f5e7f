#include <gtest/gtest.h>

#include <fstream>

#include "game_data/read_trace.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/game_data/install_ini.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"

namespace korvath::formats {
namespace {

using testing::MpqBuilder;
using testing::TempDir;

std::string text_of(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }

std::string read_text(const Result<std::vector<uint8_t>>& r) {
    return r ? text_of(*r) : fmt::format("error: {:#}", r.error());
}

// A data folder with a base archive, two patches and a stray archive; Zat.ini in a patch.
struct MiniInstall {
    TempDir tmp;
    std::filesystem::path data = tmp.path() / "Data";
    MiniInstall() {
        MpqBuilder().listfile(true)
            .add("DBFilesClient\\Map.dbc", "base map")
            .add("Interface\\Only.lua", "base only")
            .add("Sound\\Gone.wav", "base wave")
            .write(tmp, "Data/dbc.MPQ");
        MpqBuilder().listfile(true)
            .add("DBFilesClient\\Map.dbc", "patched map")
            .delete_marker("Sound\\Gone.wav")
            .add("Zat.ini", "[zat config]\r\nLanguage=deDE\r\nCountry=DE\r\nRegion=2\r\n")
            .write(tmp, "Data/patch.MPQ");
        MpqBuilder().add("DBFilesClient\\Map.dbc", "patch-2 map").write(tmp, "Data/Patch-2.mpq");
        MpqBuilder().add("DBFilesClient\\Map.dbc", "stray").write(tmp, "Data/patch-10.mpq");
        tmp.write("Data/readme.txt", "not an archive");
    }
};

TEST(GameData, OpensTheFixedArchivesInPriorityOrder) {
    ScopedOverrideTable overrides;
    MiniInstall install;
    auto data = game_data_open(install.data);
    ASSERT_TRUE(data) << fmt::format("{:#}", data.error());
    std::vector<std::string> names;
    for (auto& a : data->archives) names.push_back(a->path.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"dbc.MPQ", "patch.MPQ", "Patch-2.mpq"}));
    EXPECT_EQ(read_text(game_data_read_file(*data, "dbfilesclient/map.DBC")), "patch-2 map");
    EXPECT_EQ(read_text(game_data_read_file(*data, "Interface\\Only.lua")), "base only");
    // Locale and region from Zat.ini inside an archive.
    EXPECT_EQ(data->locale_code, 0x64654445u);  // "deDE"
    EXPECT_EQ(data->locale_index, 3);
    EXPECT_EQ(install_region(*data), 2u);
}

TEST(GameData, DeleteMarkersAndMissesHaveTheirTexts) {
    ScopedOverrideTable overrides;
    MiniInstall install;
    auto data = game_data_open(install.data).value();
    EXPECT_FALSE(game_data_has_file(data, "Sound\\Gone.wav"));
    EXPECT_TRUE(game_data_has_file(data, "interface/only.lua"));
    EXPECT_FALSE(game_data_has_file(data, "Nowhere.txt"));
    auto gone = game_data_read_file(data, "Sound\\Gone.wav");
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error().message(),
              fmt::format("file deleted from patch chain: Sound\\Gone.wav (tombstoned by {})",
                          (install.data / "patch.MPQ").string()));
    EXPECT_EQ(fmt::format("{:#}", game_data_read_file(data, "Nowhere.txt").error()),
              "file not in patch chain: Nowhere.txt");
    auto archive = game_data_find_archive(data, "DBFilesClient\\Map.dbc");
    ASSERT_TRUE(archive);
    EXPECT_EQ((*archive)->path.filename(), "Patch-2.mpq");
}

TEST(GameData, ReadErrorsNameTheArchive) {
    ScopedOverrideTable overrides;
    TempDir tmp;
    testing::MpqTestFile encrypted;
    encrypted.name = "x";
    encrypted.data = {1, 2, 3};
    encrypted.extra_flags = 0x10000;
    auto path = MpqBuilder().add(encrypted).write(tmp, "one.mpq");
    auto data = game_data_open(path);
    ASSERT_TRUE(data);
    EXPECT_EQ(fmt::format("{:#}", game_data_read_file(*data, "x").error()),
              fmt::format("reading x from {}: unsupported (outside 1.12.1 envelope): encrypted file x",
                          path.string()));
}

TEST(GameData, OverridesComeFirstButDoNotCountAsPresent) {
    MiniInstall install;
    ScopedOverrideTable overrides;
    auto data = game_data_open(install.data).value();
    game_data_override_put("Interface/Patched/New.lua", {'n', 'e', 'w'});
    game_data_override_put("DBFilesClient/Map.dbc", {'o', 'l', 'd'});
    game_data_override_put("dbfilesclient\\MAP.dbc", {'o', 'v', 'r'});
    EXPECT_EQ(read_text(game_data_read_file(data, "INTERFACE\\PATCHED\\NEW.LUA")), "new");
    EXPECT_EQ(read_text(game_data_read_file(data, "DBFilesClient\\Map.dbc")), "ovr");
    EXPECT_FALSE(game_data_has_file(data, "Interface\\Patched\\New.lua"));
    EXPECT_EQ(game_data_override_get("nothing"), std::nullopt);
}

TEST(GameData, TheOverrideGuardEmptiesTheTableAndPutsItBack) {
    ScopedOverrideTable outer;
    game_data_override_put("Kept.txt", {'k'});
    {
        ScopedOverrideTable inner;
        EXPECT_EQ(game_data_override_get("kept.txt"), std::nullopt);
        game_data_override_put("Gone.txt", {'g'});
    }
    EXPECT_EQ(game_data_override_get("kept.txt"), (std::vector<uint8_t>{'k'}));
    EXPECT_EQ(game_data_override_get("gone.txt"), std::nullopt);
}

TEST(GameData, TheReadTraceGuardPutsTheEarlierTraceBack) {
    ScopedOverrideTable overrides;
    MiniInstall install;
    auto outer_trace = install.tmp.path() / "outer.txt", inner_trace = install.tmp.path() / "inner.txt";
    detail::ScopedReadTrace outer(outer_trace);
    auto data = game_data_open(install.data).value();  // reads Zat.ini
    {
        detail::ScopedReadTrace inner(inner_trace);
        (void)game_data_read_file(data, "Interface\\Only.lua");
    }
    (void)game_data_read_file(data, "DBFilesClient\\Map.dbc");
    auto text = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(text(inner_trace), "Interface\\Only.lua\n");
    EXPECT_EQ(text(outer_trace), "Zat.ini\nDBFilesClient\\Map.dbc\n");
}

TEST(GameData, ListsEveryListedFileOnceFromItsAnsweringArchive) {
    ScopedOverrideTable overrides;
    MiniInstall install;
    auto data = game_data_open(install.data).value();
    auto files = game_data_list_files(data);
    std::vector<std::pair<std::string, uint32_t>> got;
    for (auto& f : files) got.emplace_back(f.name, f.size);
    // Gone.wav is deleted by patch.MPQ; Map.dbc's size is the answering archive's.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, uint32_t>>{
                       {"DBFilesClient\\Map.dbc", 11},
                       {"Interface\\Only.lua", 9},
                       {"Zat.ini", 51}}));
}

TEST(GameData, OpenFailures) {
    ScopedOverrideTable overrides;
    TempDir tmp;
    tmp.write("Data/other.mpq", "x");
    auto none = game_data_open(tmp.path() / "Data");
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().message(),
              fmt::format("no known ostvale MPQs found in {}", (tmp.path() / "Data").string()));

    tmp.write("Data/dbc.mpq", "not an archive at all");
    auto bad = game_data_open(tmp.path() / "Data");
    ASSERT_FALSE(bad);
    EXPECT_EQ(fmt::format("{:#}", bad.error()),
              fmt::format("opening {}: not an MPQ archive (no header signature found)",
                          (tmp.path() / "Data" / "dbc.mpq").string()));

    auto missing = game_data_open(tmp.path() / "none.mpq");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message(), fmt::format("opening MPQ {}", (tmp.path() / "none.mpq").string()));
}

TEST(GameData, BaseNamesMatchIgnoringCaseFirstInByteOrder) {
    ScopedOverrideTable overrides;
    TempDir tmp;
    MpqBuilder().add("which", "upper").write(tmp, "Data/DBC.MPQ");
    MpqBuilder().add("which", "lower").write(tmp, "Data/dbc.mpq");
    MpqBuilder().add("which", "patch-a").write(tmp, "Data/patch-a.MPQ");
    MpqBuilder().add("which", "patch-B").write(tmp, "Data/Patch-B.mpq");
    MpqBuilder().add("which", "empty").write(tmp, "Data/patch-.mpq");
    auto data = game_data_open(tmp.path() / "Data").value();
    std::vector<std::string> names;
    for (auto& a : data.archives) names.push_back(a->path.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"DBC.MPQ", "patch-a.MPQ", "Patch-B.mpq"}));
    EXPECT_EQ(data.locale_code, 0u);  // no Zat.ini
}

TEST(GameData, ReadTraceAppendsEachArchiveRead) {
    ScopedOverrideTable overrides;
    MiniInstall install;
    auto trace = install.tmp.path() / "trace.txt";
    detail::ScopedReadTrace traced(trace);
    auto data = game_data_open(install.data).value();  // reads Zat.ini
    game_data_override_put("Overridden.txt", {'x'});
    (void)game_data_read_file(data, "Overridden.txt");  // not traced
    (void)game_data_read_file(data, "Interface\\Only.lua");
    std::ifstream in(trace);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "Zat.ini\nInterface\\Only.lua\n");
}

TEST(GameDataLocale, FromLanguageAndCountry) {
    struct Case {
        std::string_view language, country;
        uint32_t code;
        uint8_t index;
    };
    for (auto c : std::initializer_list<Case>{{"en", "US", 0x656E5553, 0},
                                              {"enUS", "", 0x656E5553, 0},
                                              {"xx", "YY", 0x78785959, 7},
                                              {"FRfr", "", 0x46526672, 2},
                                              {"zhTWx", "", 0x7A685457, 5},
                                              {"de", "", 0x6465, 0},
                                              {"", "", 0, 0}}) {
        auto [code, index] = locale_from_language_country(c.language, c.country);
        EXPECT_EQ(code, c.code) << c.language << c.country;
        EXPECT_EQ(index, c.index) << c.language << c.country;
    }
}

}  // namespace
}  // namespace korvath::formats

namespace korvath::formats {
namespace {

TEST(PatchArchiveNames, OneCharacterBetweenPatchAndMpq) {
    for (std::string_view yes : {"patch-2.mpq", "PATCH-3.MPQ", "Patch-a.Mpq", "patch-\xC3\xA9.mpq"})
        EXPECT_TRUE(is_patch_archive_name(yes)) << yes;
    for (std::string_view no : {"patch.mpq", "patch-10.mpq", "patch-.mpq", "patch-2.mpq.bak",
                                "patch-\xC3.mpq", "xpatch-2.mpq"})
        EXPECT_FALSE(is_patch_archive_name(no)) << no;
}

}  // namespace
}  // namespace korvath::formats
