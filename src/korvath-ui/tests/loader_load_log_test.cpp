#include <gtest/gtest.h>

#include "korvath/ui/loader/load_log.hpp"

namespace korvath::ui::loader {
namespace {

using Texts = std::vector<std::string>;

TEST(LoaderLoadLog, HeadersStayForProblemsOrVerbosity) {
    const struct {
        Texts lines;
        uint8_t level;
        bool verbose;
        Texts outer;
        uint8_t outer_level;
    } cases[] = {
        {{}, 0, false, {"before"}, 0},
        {{"a", "b"}, 0, false, {"before", "a", "b"}, 0},
        {{"a"}, 2, false, {"before", "H", "a"}, 2},
        {{}, 0, true, {"before", "H"}, 0},
        {{"a"}, 1, true, {"before", "H", "a"}, 1},
    };
    for (const auto& c : cases) {
        ScriptLogBlock outer{{"before"}, 0};
        log_block_flush(ScriptLogBlock{c.lines, c.level}, outer, c.verbose, "H");
        EXPECT_EQ(outer.lines, c.outer);
        EXPECT_EQ(outer.level, c.outer_level);
    }
    ScriptLogBlock block;
    log_block_push(block, 2, "x");
    log_block_push(block, 1, "y");
    EXPECT_EQ(block.level, 2);
}

TEST(LoaderLoadLog, LineTexts) {
    EXPECT_EQ(log_line_toc("Interface/AddOns/Foo/Foo.toc"), "** Loading table of contents Interface\\AddOns\\Foo\\Foo.toc");
    EXPECT_EQ(log_line_file("A/B.xml"), "++ Loading file A\\B.xml");
    EXPECT_EQ(log_line_addon("My/AddOn"), "Loading add-on My/AddOn");
    EXPECT_EQ(log_line_open_failed("A/B.lua", true), "Error loading A\\B.lua");
    EXPECT_EQ(log_line_open_failed("A/B.xml", false), "Couldn't open A\\B.xml");
    EXPECT_EQ(log_line_xml_parse_failed("A/B.xml"), "Couldn't parse XML in A\\B.xml");
    EXPECT_EQ(addon_toc_path("Foo"), "Interface\\AddOns\\Foo\\Foo.toc");
}

}  // namespace
}  // namespace korvath::ui::loader
