#include <gtest/gtest.h>

#include "korvath/ui/toc/toc_file.hpp"

namespace korvath::ui::toc {
namespace {

using Names = std::vector<std::string>;

TEST(TocParse, LinesSplitIntoDirectivesAndFiles) {
    const TocFile toc = parse_toc(
        "\xEF\xBB\xBF## Title: A\r\n"
        "##Notes: n\n"
        "##   Author: x\n"
        "##\n"
        "#\n"
        "# a remark\n"
        "  ##x\n"
        "   \n"
        "Main.lua   \n"
        "Tab.lua\t\n"
        "Last.xml");
    EXPECT_EQ(toc.directives, (Names{"Title: A", "Notes: n", "Author: x", ""}));
    EXPECT_EQ(toc.files, (Names{"  ##x", "", "Main.lua", "Tab.lua\t", "Last.xml"}));
    EXPECT_EQ(parse_toc("## Title: A\r\nMain.lua\r\n").directives, parse_toc("## Title: A\nMain.lua\n").directives);
    EXPECT_EQ(parse_toc("## Title: A\r\nMain.lua\r\n").files, parse_toc("## Title: A\nMain.lua\n").files);
}

TEST(TocParse, DirectiveKinds) {
    const struct {
        const char* text;
        std::optional<TocDirective> kind;
    } cases[] = {
        {"title: x", TocDirective::Title},
        {"TITLE: x", TocDirective::Title},
        {"TitleText: x", TocDirective::Title},
        {"Dependencies: A", TocDirective::Dep},
        {"RequiredDeps: A", TocDirective::RequiredDep},
        {"OptionalDeps: A", TocDirective::OptionalDep},
        {"X-Website: w", TocDirective::Extra},
        {"SAVEDVARIABLESPERCHARACTER: v", TocDirective::SavedVariablesPerCharacter},
        {"SavedVariables: v", TocDirective::SavedVariables},
        {"Interface 11200", std::nullopt},
        {"Interfac", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(toc_directive_kind(c.text), c.kind) << c.text;
}

TEST(TocQueries, NameListsKeepLineOrderAndDuplicates) {
    const TocFile toc = parse_toc(
        "## Dependencies: A, B\n## OptionalDeps: O\n## RequiredDeps: C\n## Dep: A,,B\n## Dep A\n"
        "## SavedVariables: S1 S2\n## SavedVariablesPerCharacter: P\n## LoadWith: L\n");
    EXPECT_EQ(toc_required_deps(toc), (Names{"A", "B", "C", "A", "B"}));
    EXPECT_EQ(toc_optional_deps(toc), (Names{"O"}));
    EXPECT_EQ(toc_saved_variables(toc), (Names{"S1", "S2"}));
    EXPECT_EQ(toc_saved_variables_per_character(toc), (Names{"P"}));
    EXPECT_EQ(toc_load_with(toc), (Names{"L"}));
}

TEST(TocQueries, NumbersFlagsAndDefaultState) {
    const struct {
        const char* text;
        uint32_t interface;
        bool load_on_demand;
        bool default_state;
    } cases[] = {
        {"## Interface: 1\n## Interface: 11200abc", 11200, false, true},
        {"## Interface: 1.12", 1, false, true},
        {"## Interface: v2", 0, false, true},
        {"## Interface: 11200000000", 0, false, true},
        {"## Interface: 4294967295", 4294967295u, false, true},
        {"## Interface:  ::7", 7, false, true},
        {"## LoadOnDemand: Yes", 0, true, true},
        {"## LoadOnDemand: enabled", 0, true, true},
        {"## LoadOnDemand: maybe", 0, false, true},
        {"## LoadOnDemand 1", 0, false, true},
        {"## LoadOnDemand: 1\n## LoadOnDemand: no", 0, false, true},
        {"## DefaultState: Disabled", 0, false, false},
        {"## DefaultState: disabled ", 0, false, true},
        {"## DefaultState: disabled\n## DefaultState: ENABLED", 0, false, true},
        {"## DefaultState: disabled\n## DefaultState: later", 0, false, false},
    };
    for (const auto& c : cases) {
        const TocFile toc = parse_toc(c.text);
        EXPECT_EQ(toc_interface(toc), c.interface) << c.text;
        EXPECT_EQ(toc_load_on_demand(toc), c.load_on_demand) << c.text;
        EXPECT_EQ(toc_default_state(toc), c.default_state) << c.text;
    }
    EXPECT_EQ(toc_revision(parse_toc("## Revision: 42")), 42u);
    EXPECT_TRUE(toc_secure(parse_toc("## Secure: on")));
}

TEST(TocQueries, MetadataKeysLocalesAndOrder) {
    const TocFile toc = parse_toc(
        "## X-Website: http://a:b\n"
        "## Author\n"
        "## TITLE: Named\n"
        "## Notes-frFR: Bonjour\n"
        "## Notes: Hello\n"
        "## Title-deDE: Deutsch\n"
        "## Version-xx: 2 \n"
        "## Interface: 11200\n");
    const MetadataList expected_fr{
        {"Title", "Named"}, {"X-Website", "http://a:b"}, {"Author", ""}, {"Notes", "Hello"}, {"Version-xx", "2 "}};
    EXPECT_EQ(toc_metadata(toc, "Folder", 2), expected_fr);
    EXPECT_EQ(toc_metadata_value(toc, "Folder", 3, "title"), "Deutsch");
    EXPECT_EQ(toc_metadata_value(toc, "Folder", 3, "Interface"), std::nullopt);
    EXPECT_EQ(toc_metadata_value(parse_toc(""), "Folder", 0, "TITLE"), "Folder");
}

TEST(TocQueries, ChunkName) {
    EXPECT_EQ(addon_chunk_name("Foo", "Libs/Util.lua"), "@Interface\\AddOns\\Foo\\Libs\\Util.lua");
}

}  // namespace
}  // namespace korvath::ui::toc
