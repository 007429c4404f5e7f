#include <gtest/gtest.h>

#include "korvath/formats/game_data/loose_index.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"

namespace korvath::formats {
namespace {

using testing::MpqBuilder;
using testing::ScopedEnv;
using testing::TempDir;

std::string read_text(const LooseIndex& index, std::string_view path) {
    auto source = loose_resolve(index, path);
    if (!source) return "<miss>";
    auto bytes = file_source_read(*source);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<unreadable>";
}

// An install folder with its data folder "Data".
struct Install {
    TempDir tmp;
    LooseIndexPtr index;
    Install() {
        tmp.write("Interface/Icons/Foo.blp", "install foo");
        tmp.write("Data/Interface/Icons/Foo.blp", "data foo");
        tmp.write("Data/Interface/Icons/Only.blp", "data only");
        tmp.write("Data/Top.txt", "top");
        tmp.write("Interface/ZevirIRO/UIParent.lua", "install ui");
        tmp.write("Data/Interface/ZevirIRO/UIParent.lua", "data ui");
        tmp.write("Interface/AddOns/Mine/Mine.toc", "addon");
        tmp.write("Data/Interface/AddOns/Mine/Mine.toc", "addon");
        tmp.write("Data/Misc/Archive.txt.bz", "bz");
        tmp.write("Data/Odd/Interface\\RaruZUZ\\Foo.lua", "backslash name");
        MpqBuilder().add("Bar.blp", "inside").write(tmp, "Interface/Foo/Bar.blp.mpq");
        index = loose_index_build_at(tmp.path() / "Data");
    }
};

TEST(LooseIndex, ResolvesIgnoringCaseInstallFolderFirst) {
    Install in;
    EXPECT_EQ(read_text(*in.index, "interface\\icons\\foo.blp"), "install foo");
    EXPECT_EQ(loose_resolve(*in.index, "INTERFACE\\Icons\\FOO.BLP"),
              loose_resolve(*in.index, "interface\\icons\\foo.blp"));
    EXPECT_EQ(read_text(*in.index, "Interface\\Icons\\Only.blp"), "data only");
    EXPECT_EQ(read_text(*in.index, "interface/icons/foo.blp"), "<miss>");
    EXPECT_EQ(read_text(*in.index, "Top.txt"), "top");
}

TEST(LooseIndex, SkipsTheDataFolderStockInterfaceAndAddOnsThroughTheInstallRoot) {
    Install in;
    EXPECT_EQ(read_text(*in.index, "Data\\Top.txt"), "<miss>");
    EXPECT_EQ(read_text(*in.index, "Interface\\ZevirIRO\\UIParent.lua"), "data ui");
    EXPECT_EQ(read_text(*in.index, "Interface\\AddOns\\Mine\\Mine.toc"), "<miss>");
    EXPECT_EQ(read_text(*in.index, "Misc\\Archive.txt.bz"), "<miss>");
}

TEST(LooseIndex, OneFileArchivesAndBackslashNames) {
    Install in;
    auto source = loose_resolve(*in.index, "interface\\foo\\bar.blp");
    ASSERT_TRUE(source);
    EXPECT_EQ(source->kind, FileSource::Kind::Mpq);
    EXPECT_EQ(source->inner_name, "Bar.blp");
    EXPECT_EQ(read_text(*in.index, "interface\\foo\\bar.blp"), "inside");
    EXPECT_EQ(read_text(*in.index, "odd\\interface\\raruzuz\\foo.lua"), "backslash name");
    EXPECT_EQ(read_text(*in.index, "Something\\Else\\Only.blp"), "<miss>");
    EXPECT_EQ(loose_resolve_with_mode(*in.index, "Something\\Else\\Top.txt", LooseLookup::NameThenPath)
                  .value().path.filename(), "Top.txt");
    EXPECT_FALSE(loose_resolve_with_mode(*in.index, "Top.txt", LooseLookup::Never));
}

TEST(LooseIndex, MissesStayUntilInvalidated) {
    // A cell of the test's own: the process-wide one keeps what earlier tests built.
    Install in;
    LooseIndexCell cell([&] { return loose_index_build_at(in.tmp.path() / "Data"); });
    const uint64_t generation = loose_index_generation(cell);
    auto index = loose_index_get(cell);
    EXPECT_EQ(read_text(*index, "New.txt"), "<miss>");
    in.tmp.write("Data/New.txt", "new");
    EXPECT_EQ(read_text(*loose_index_get(cell), "New.txt"), "<miss>");
    loose_index_invalidate(cell);
    EXPECT_EQ(loose_index_generation(cell), generation + 1);
    EXPECT_EQ(read_text(*loose_index_get(cell), "New.txt"), "new");
    EXPECT_EQ(read_text(*index, "New.txt"), "<miss>");  // the old index stays valid for its holder
    EXPECT_EQ(loose_index_cell_get(), loose_index_cell_get());  // one cell for the process
}

TEST(LooseIndex, RootFoldersAreTakenCanonicallyAndMustBeFolders) {
    // The data folder named through a link: the install root still skips the real folder.
    TempDir tmp;
    tmp.write("Real/Top.txt", "top");
    std::filesystem::create_directory_symlink(tmp.path() / "Real", tmp.path() / "DataLink");
    auto index = loose_index_build_at(tmp.path() / "DataLink");
    EXPECT_EQ(read_text(*index, "Real\\Top.txt"), "<miss>");
    EXPECT_EQ(read_text(*index, "Top.txt"), "top");
    // A data "folder" that is a file, or is missing, finds nothing.
    tmp.write("Plain", "not a folder");
    EXPECT_EQ(read_text(*loose_index_build_at(tmp.path() / "Plain"), "Top.txt"), "<miss>");
    EXPECT_EQ(read_text(*loose_index_build_at(tmp.path() / "Gone" / "Data"), "Top.txt"), "<miss>");
}

TEST(LooseIndex, NoDataFolderMissesEverything) {
    auto index = loose_index_build_at(std::nullopt);
    EXPECT_FALSE(loose_resolve(*index, "anything"));
    ScopedEnv env("ZAT_DATA", "");
    EXPECT_FALSE(loose_resolve(*loose_index_build(), "anything"));
}

}  // namespace
}  // namespace korvath::formats
