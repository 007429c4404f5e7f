#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "korvath/ui/loader/markup_host.hpp"

namespace korvath::ui::loader {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("markup_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                 "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    TempFolder() { fs::create_directories(path / "AddOns" / "Foo"); }
    ~TempFolder() { fs::remove_all(path); }
    void write(const fs::path& relative, std::string_view bytes) const {
        std::ofstream(path / relative, std::ios::binary) << bytes;
    }
};

TEST(LoaderFileProvider, PathsStayInsideTheRoot) {
    TempFolder folder;
    folder.write("AddOns/Foo/Foo.toc", "## Title: Foo");
    folder.write("Secret.txt", "outside");
    fs::create_symlink(folder.path / "Secret.txt", folder.path / "AddOns" / "Foo" / "Link.txt");
    const FolderFileProvider provider(folder.path / "AddOns");
    const struct {
        const char* path;
        std::optional<std::string> bytes;
    } cases[] = {
        {"Foo/Foo.toc", "## Title: Foo"},
        {"Foo/./Foo.toc", "## Title: Foo"},
        {"Foo/../Foo/Foo.toc", "## Title: Foo"},
        {"../Secret.txt", std::nullopt},
        {"Foo/../../Secret.txt", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"Foo/Link.txt", std::nullopt},
        {"Foo", std::nullopt},
        {"Foo/Missing.lua", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(provider.read(c.path), c.bytes) << c.path;
    EXPECT_EQ(FolderFileProvider(folder.path / "Nowhere").read("Foo/Foo.toc"), std::nullopt);

    MemoryFileProvider memory;
    memory.add("../x", "y");
    memory.add("a/x", "z");
    EXPECT_EQ(memory.read("../x"), std::nullopt);
    EXPECT_EQ(memory.read("a/x"), "z");
}

}  // namespace
}  // namespace korvath::ui::loader
