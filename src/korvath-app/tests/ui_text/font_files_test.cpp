// Font paths to loaded faces: letter case, misses read once until the loose files change, and
// files that do not open.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "korvath/testing/ttf/ttf_builder.hpp"
#include "log_capture.hpp"
#include "ui_text/engine/font_files.hpp"

namespace korvath::app::ui_text::engine {
namespace {

using namespace korvath::testing;

struct FakeFiles {
    std::map<std::string, std::vector<uint8_t>> files;
    std::map<std::string, int> reads;
    uint64_t generation = 0;

    FontFileSource source() {
        return {[this](std::string_view path) -> std::optional<std::vector<uint8_t>> {
                    ++reads[std::string(path)];
                    auto it = files.find(std::string(path));
                    if (it == files.end()) return std::nullopt;
                    return it->second;
                },
                [this] { return generation; }};
    }
};

TEST(FontFiles, PathsIgnoreAsciiCaseAndKeepTheFirstSpelling) {
    FakeFiles disk;
    disk.files["Fonts\\FRIZQT__.TTF"] = ttf_build(ttf_sample_font());
    disk.files["fonts\\frizqt__.ttf"] = disk.files["Fonts\\FRIZQT__.TTF"];
    UiTextEngine engine;
    engine.files = disk.source();
    const uint64_t first = font_for_path(engine, "Fonts\\FRIZQT__.TTF");
    EXPECT_EQ(font_for_path(engine, "fonts\\frizqt__.ttf"), first);
    ASSERT_EQ(engine.fonts.size(), 1u);
    EXPECT_EQ(engine.fonts[0].path, "Fonts\\FRIZQT__.TTF");
    EXPECT_EQ(engine.fonts[0].family, "Korvath Test");
    EXPECT_TRUE(engine.fonts[0].own_face);
    EXPECT_FLOAT_EQ(engine.fonts[0].ascender_ratio, 1600.0f / 2000.0f);
    EXPECT_EQ(font_for_path(engine, ""), engine.default_font);
}

TEST(FontFiles, MissesAreReadOnceUntilTheLooseFilesChange) {
    korvath::app::testing::LogCapture log("korvath_app::ui_text::engine");
    FakeFiles disk;
    UiTextEngine engine;
    engine.files = disk.source();
    EXPECT_EQ(font_for_path(engine, "Fonts\\NOPE.TTF"), 0u);
    EXPECT_EQ(font_for_path(engine, "FONTS\\nope.ttf"), 0u);
    EXPECT_EQ(disk.reads["Fonts\\NOPE.TTF"] + disk.reads["FONTS\\nope.ttf"], 1);
    disk.generation = 1;
    disk.files["Fonts\\NOPE.TTF"] = ttf_build(ttf_sample_font());
    EXPECT_EQ(font_for_path(engine, "Fonts\\NOPE.TTF"), 0u);  // the first font loaded: index 0
    EXPECT_EQ(engine.fonts.size(), 1u);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "warning: ui_text: font miss: 'Fonts\\NOPE.TTF' does not load from the loose files or "
                               "the patch chain — falling back to Fonts\\FRIZQT__.TTF",
                               "info: ui_text: loaded font face Fonts\\NOPE.TTF"}));
}

TEST(FontFiles, FontsThatDoNotOpenLogTwoWarnings) {
    korvath::app::testing::LogCapture log("korvath_app::ui_text::engine");
    TtfFont mac = ttf_sample_font();
    mac.unicode_cmap = false;
    FakeFiles disk;
    disk.files["Fonts\\MAC.TTF"] = ttf_build(mac);
    UiTextEngine engine;
    engine.files = disk.source();
    EXPECT_EQ(font_for_path(engine, "Fonts\\MAC.TTF"), 0u);
    EXPECT_TRUE(engine.fonts.empty());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "warning: ui_text: Fonts\\MAC.TTF has no Unicode charmap, so it does not open",
                               "warning: ui_text: font miss: 'Fonts\\MAC.TTF' does not load from the loose files or "
                               "the patch chain — falling back to Fonts\\FRIZQT__.TTF"}));
}

}  // namespace
}  // namespace korvath::app::ui_text::engine
