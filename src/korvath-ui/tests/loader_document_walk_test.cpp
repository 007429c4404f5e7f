#include <gtest/gtest.h>

#include "loader_fake_host.hpp"

namespace korvath::ui::loader {
namespace {

using Texts = std::vector<std::string>;

using Walk = MarkupLoadFixture;

TEST(LoaderDocumentWalk, IncludesScriptsAndMissingFiles) {
    Walk walk;
    walk.files.add("Interface/Main.xml",
                   "<Ui>\n"
                   "<INCLUDE file=\"Sub\\Gone.xml\"/>\n"
                   "<Include file=\"Sub\\Code.LUA\"/>\n"
                   "<Include file=\"..\\Top.lua\"/>\n"
                   "<Script file=\"Nowhere.lua\"/>\n"
                   "<Script>\n\nerror()</Script>\n"
                   "<Frame name=\"After\"/>\n"
                   "</Ui>");
    walk.files.add("Interface/Sub/Code.LUA", "\xEF\xBB\xBF#!shebang\nlocal x = 1");
    walk.files.add("Top.lua", "#only");
    const XmlLoadReport report = walk.load("Interface/Main.xml", "Pre/");

    EXPECT_EQ(report.log, (Texts{"Couldn't open Pre\\Interface\\Sub\\Gone.xml", "Error loading Pre\\Interface\\Nowhere.lua"}));
    EXPECT_EQ(report.missing,
              (Texts{"<Include file=\"Sub\\Gone.xml\">: no provider hit for \"Interface/Sub/Gone.xml\"; the whole document "
                     "it names is missing",
                     "<Script file=\"Nowhere.lua\">: no provider hit for \"Interface/Nowhere.lua\"; every handler in it is "
                     "missing"}));
    EXPECT_EQ(report.severity, 2);
    ASSERT_EQ(walk.host.chunks.size(), 3u);
    EXPECT_EQ(walk.host.chunks[0].name, "@Pre\\Interface\\Sub\\Code.LUA");
    EXPECT_EQ(walk.host.chunks[0].code, "\nlocal x = 1");
    EXPECT_EQ(walk.host.chunks[1].name, "@Pre\\Top.lua");
    EXPECT_EQ(walk.host.chunks[1].code, "");
    EXPECT_EQ(walk.host.chunks[2].name, "Pre\\Interface\\Main.xml:<Scripts>");
    EXPECT_EQ(walk.host.chunks[2].code, "\n\n\n\n\n\n\nerror()");  // the code keeps the markup file's line numbers
    EXPECT_EQ(report.script_errors, Texts{"inline <Script>: boom"});
    EXPECT_EQ(report.script_error_texts, Texts{"boom"});
    EXPECT_EQ(report.frames_created, 1u);
}

TEST(LoaderDocumentWalk, NestedLogsMergeUnderAHeaderOnlyWhenItMatters) {
    const struct {
        const char* nested;
        int32_t debug_level;
        Texts log;
        uint8_t severity;
    } cases[] = {
        {"<Ui><Frame virtual=\"true\"/></Ui>", 0,
         {"++ Loading file A\\B.xml", "Unnamed virtual node at top level"}, 1},
        {"<Ui><Frame name=\"T\" virtual=\"true\"/></Ui>", 0, {}, 0},
        {"<Ui><Frame name=\"T\" virtual=\"true\"/></Ui>", 1, {"++ Loading file A\\B.xml", "-- Added virtual frame T"}, 0},
        {"<Ui><Frame>", 0, {"Couldn't parse XML in A\\B.xml"}, 2},
    };
    for (const auto& c : cases) {
        Walk walk;
        walk.shared.debug_level = c.debug_level;
        walk.files.add("A/Main.xml", "<Ui><Include file=\"B.xml\"/></Ui>");
        walk.files.add("A/B.xml", c.nested);
        const XmlLoadReport report = walk.load("A/Main.xml");
        EXPECT_EQ(report.log, c.log) << c.nested;
        EXPECT_EQ(report.severity, c.severity) << c.nested;
    }
}

TEST(LoaderDocumentWalk, IncludeCyclesAndDeepChainsStop) {
    Walk walk;
    walk.files.add("Self.xml", "<Ui><Include file=\"Self.xml\"/><Frame name=\"F\"/></Ui>");
    XmlLoadReport report = walk.load("Self.xml");
    EXPECT_EQ(report.missing,
              Texts{"<Include file=\"Self.xml\">: \"Self.xml\" is already being loaded; the include is skipped"});
    EXPECT_EQ(report.severity, 2);
    EXPECT_EQ(report.frames_created, 1u);

    for (int i = 0; i < 100; ++i) {
        walk.files.add("D" + std::to_string(i) + ".xml", "<Ui><Include file=\"D" + std::to_string(i + 1) + ".xml\"/></Ui>");
    }
    report = walk.load("D0.xml");
    EXPECT_EQ(report.missing, Texts{"<Include file=\"D64.xml\">: includes nest deeper than 64; the include is skipped"});
    EXPECT_EQ(report.severity, 2);

    walk.files.add("Out.xml", "<Ui><Include file=\"../../etc/x.xml\"/></Ui>");
    EXPECT_EQ(walk.load("Out.xml").log, Texts{"Couldn't open ..\\..\\etc\\x.xml"});
}

TEST(LoaderDocumentWalk, TemplatesRegisterByOrigin) {
    Walk walk;
    walk.files.add("Base.xml", "<Ui><Frame name=\"T\" virtual=\"true\"/><Button name=\"U\" virtual=\"true\"/></Ui>");
    walk.files.add("AddOn.xml", "<Ui><Frame name=\"t\" virtual=\"TRUE\"/><Frame name=\"\" virtual=\"true\"/></Ui>");
    walk.shared.current_addon = "Foo";
    walk.files.add("Mine.xml", "<Ui><Frame name=\"U\" virtual=\"true\"/></Ui>");
    EXPECT_TRUE(walk.load("Mine.xml").log.empty());
    walk.shared.current_addon.reset();
    EXPECT_TRUE(walk.load("Base.xml").log.empty());  // the interface's own U replaces the add-on's
    EXPECT_EQ(template_get(walk.shared.templates, "u")->element.name, "Button");
    walk.shared.current_addon = "Foo";
    const XmlLoadReport report = walk.load("AddOn.xml");
    EXPECT_EQ(report.log, (Texts{"Virtual object named t already exists", "Unnamed virtual node at top level"}));
    EXPECT_EQ(report.warnings, report.log);
    EXPECT_EQ(report.severity, 1);
}

TEST(LoaderDocumentWalk, FrameCreatorNamesParentsAndErrors) {
    Walk walk;
    walk.host.ui_globals["UIParent"] = 7;
    walk.host.names[7] = ParentNames{std::nullopt, "Root"};
    walk.files.add("F.xml",
                   "<Ui>\n"
                   "<Frame name=\"T\" virtual=\"true\" parent=\"UIParent\"><Size x=\"1\"/></Frame>\n"
                   "<Frame name=\"$parentBar\"/>\n"
                   "<Frame name=\"$parentKid\" inherits=\"T\"/>\n"
                   "<Button name=\"$parentLost\" parent=\"Nothing\"/>\n"
                   "<Texture name=\"NotAFrame\"><Frames><Frame/></Frames></Texture>\n"
                   "<CheckButton/>\n"
                   "<Frame inherits=\"Gone\"/>\n"
                   "</Ui>");
    const XmlLoadReport report = walk.load("F.xml");
    EXPECT_EQ(report.warnings, (Texts{"Couldn't find frame parent: Nothing", "Unknown frame type: Texture",
                                      "unknown template 'Gone' referenced by inherits; skipping"}));
    ASSERT_EQ(walk.host.created.size(), 5u);
    EXPECT_EQ(walk.host.created[0].name, "TopBar");
    EXPECT_EQ(walk.host.created[1].name, "RootKid");
    EXPECT_EQ(walk.host.created[1].parent, 7u);
    EXPECT_EQ(walk.host.created[2].name, "TopLost");
    EXPECT_EQ(walk.host.created[2].parent, std::nullopt);
    EXPECT_EQ(walk.host.created[3].name, std::nullopt);
    EXPECT_EQ(walk.host.built, (Texts{"TopBar TopBar Top", "RootKid RootKid Root", "TopLost TopLost Top",
                                      "<CheckButton> Top Top", "<Frame> Top Top"}));
    EXPECT_EQ(report.frames_created, 5u);

    walk.files.add("G.xml", "<Ui><Frame name=\"A\"/><Frame/></Ui>");
    walk.host.create_error = CreateFrameError{false, "bad"};
    EXPECT_EQ(walk.load("G.xml").script_errors, (Texts{"CreateFrame(<Frame name=\"A\">): bad", "CreateFrame(<Frame>): bad"}));
    walk.host.create_error = CreateFrameError{true, "no global"};
    EXPECT_EQ(walk.load("G.xml").script_errors,
              (Texts{"CreateFrame global missing: no global", "CreateFrame global missing: no global"}));
}

TEST(LoaderDocumentWalk, FontsAndCompletionOfRegions) {
    Walk walk;
    walk.files.add("F.xml", "<Ui><Font name=\"GameFont\"/><Font/><Frame name=\"R\" virtual=\"true\" a=\"1\"/></Ui>");
    const XmlLoadReport report = walk.load("F.xml");
    EXPECT_EQ(walk.host.fonts, Texts{"GameFont"});
    EXPECT_EQ(report.warnings, Texts{"<Font> without a name attribute"});

    XmlLoadState state = walk.state("F.xml");
    walk.shared.fonts["GameFont"] = XmlElement{"Font", {}, {}, ""};
    const XmlElement by_font{"FontString", {{"inherits", "GameFont"}}, {}, ""};
    EXPECT_EQ(xml_complete_if_template(state, by_font), by_font);
    EXPECT_EQ(xml_complete_element(state, by_font), by_font);  // a font name passes silently
    const XmlElement by_template{"Texture", {{"inherits", "r"}}, {}, ""};
    EXPECT_EQ(xml_complete_if_template(state, by_template).attributes.size(), 4u);
    EXPECT_TRUE(state.report.warnings.empty());
}

}  // namespace
}  // namespace korvath::ui::loader
