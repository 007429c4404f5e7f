#include <gtest/gtest.h>

#include "loader_fake_host.hpp"

namespace korvath::ui::loader {
namespace {

using Texts = std::vector<std::string>;

struct Builder : MarkupLoadFixture {
    XmlLoadReport load(std::string_view frames) {
        host.build = true;
        files.add("W.xml", "<Ui>" + std::string(frames) + "</Ui>");
        return MarkupLoadFixture::load("W.xml");
    }
};

TEST(LoaderWidgetBuilder, FrameAttributesReplayInOrder) {
    const struct {
        const char* attributes;
        Texts calls;
    } cases[] = {
        {"hidden=\"true\"", {"F: Hide()"}},
        {"HIDDEN=\"1\"", {"F: Hide()"}},
        {"hidden=\"Yes\" hidden=\"no\"", {"F: Hide()"}},
        {"hidden=\"maybe\"", {}},
        {"hidden=\"\"", {}},
        {"frameStrata=\"dialog\"", {"F: SetFrameStrata(dialog)"}},
        {"frameLevel=\"+5\"", {"F: SetFrameLevel(5)"}},
        {"frameLevel=\"5.0\"", {}},
        {"frameLevel=\" 5\"", {}},
        {"frameLevel=\"-\"", {}},
        {"frameLevel=\"99999999999999999999\"", {}},
        {"alpha=\"0.5\"", {"F: SetAlpha(0.5)"}},
        {"alpha=\" 0.5\"", {}},
        {"setAllPoints=\"1\"", {}},
        {"setAllPoints=\"TRUE\"", {"F: SetAllPoints()"}},
        {"id=\"-3\" enableMouse=\"on\" clampedToScreen=\"y\" movable=\"1\" resizable=\"t\" toplevel=\"enabled\" "
         "enableKeyboard=\"9\"",
         {"F: SetID(-3)", "F: SetClampedToScreen(true)", "F: EnableMouse(true)", "F: SetMovable(true)",
          "F: SetResizable(true)", "F: SetToplevel(true)", "F: EnableKeyboard(true)"}},
    };
    for (const auto& c : cases) {
        Builder builder;
        const XmlLoadReport report = builder.load(std::string("<Frame name=\"F\" ") + c.attributes + "/>");
        Texts expected = c.calls;
        expected.push_back("F: done");
        EXPECT_EQ(builder.host.calls, expected) << c.attributes;
        EXPECT_TRUE(report.warnings.empty()) << c.attributes;
    }
}

TEST(LoaderWidgetBuilder, StrataMessagesAndFailedCalls) {
    Builder builder;
    builder.host.failing = {"SetAlpha"};
    const XmlLoadReport report = builder.load("<Frame frameStrata=\"PARENT\" alpha=\"1\"/>");
    EXPECT_EQ(builder.host.calls, (Texts{"<Frame>: SetAlpha(1)", "<Frame>: done"}));
    EXPECT_EQ(report.warnings, Texts{"<Frame>: Unknown frame strata: PARENT"});
    EXPECT_EQ(report.script_errors, Texts{"<Frame>: SetAlpha: no such method"});
    EXPECT_EQ(report.script_error_texts, report.script_errors);
}

TEST(LoaderWidgetBuilder, LayoutChildren) {
    Builder builder;
    const XmlLoadReport report = builder.load(
        "<Frame name=\"F\">"
        "<HitRectInsets><AbsInset left=\"5\"/></HitRectInsets>"
        "<ResizeBounds/>"
        "<Size><AbsDimension x=\"100\"/></Size><Size x=\"1\" y=\"2\"/>"
        "<Anchors><Anchor relativePoint=\"TOP\"/><Anchor point=\"LEFT\"/>"
        "<Anchor point=\"TOP\" relativePoint=\"BOTTOM\" relativeTo=\"FKid\"><Offset><AbsDimension x=\"3\" y=\"-4\"/>"
        "</Offset></Anchor><Anchor point=\"RIGHT\" relativeTo=\"$parentLater\"/></Anchors>"
        "<Frames><Button name=\"$parentKid\"/></Frames>"
        "</Frame><Frame name=\"TopLater\"/>");
    EXPECT_EQ(builder.host.calls, (Texts{
                                      "F: SetHitRectInsets(5, 0, 0, 0)",
                                      "F: SetMinResize(0, 0)",
                                      "F: SetMaxResize(0, 0)",
                                      "F: SetWidth(100)",
                                      "F: SetWidth(1)",
                                      "F: SetHeight(2)",
                                      "F: SetPoint(LEFT, nil, LEFT, 0, 0)",
                                      "FKid: done",  // children first, then the deferred anchors
                                      "F: SetPoint(TOP, FKid, BOTTOM, 3, -4)",
                                      "F: done",
                                      "TopLater: done",
                                  }));
    EXPECT_EQ(report.warnings,
              (Texts{"F: <Anchor> without a point; skipped", "F: Couldn't find relative frame: TopLater"}));
}

TEST(LoaderWidgetBuilder, RegionLayout) {
    Builder builder;
    XmlLoadState state = builder.state("W.xml");
    builder.host.frame_names[7] = "Owner";
    builder.host.failing = {"SetPoint"};
    const XmlElement region{"Texture",
                           {{"justifyH", "LEFT"}, {"spacing", "2px"}, {"setAllPoints", "1"}},
                           {{"Size", {}, {{"AbsDimension", {{"y", "4"}}, {}, ""}}, ""},
                            {"Anchors",
                             {},
                             {{"Anchor", {{"relativePoint", "TOP"}}, {}, ""},
                              {"Anchor", {{"point", "TOP"}, {"relativeTo", "$parent"}}, {}, ""},
                              {"Other", {{"point", "TOP"}}, {}, ""}},
                             ""}},
                           ""};
    xml_apply_region_layout(state, region, 7, "Owner", "Tex", false);
    EXPECT_EQ(builder.host.calls, (Texts{"Owner: SetHeight(4)", "Owner: SetJustifyH(LEFT)", "Owner: SetSpacing(2)",
                                         "Owner: SetPoint(TOP, Owner, TOP, 0, 0)"}));
    EXPECT_EQ(state.report.warnings, Texts{"Tex: region <Anchor> without a point; skipped"});
    EXPECT_EQ(state.report.script_errors, Texts{"Tex: region SetPoint: no such method"});
    builder.host.calls.clear();
    xml_apply_region_layout(state, region, 7, "Owner", "Tex", true);
    EXPECT_EQ(builder.host.calls, (Texts{"Owner: SetHeight(4)", "Owner: SetPoint(TOP, Owner, TOP, 0, 0)"}));
}

TEST(LoaderWidgetBuilder, ChildFramesUseTheirParentsName) {
    Builder builder;
    builder.load(
        "<Frame name=\"Tpl\" virtual=\"true\"><Frames><Button name=\"$parentKid\"/></Frames></Frame>"
        "<Frame name=\"Top1\" inherits=\"Tpl\"><Frames><Frame><Frames><Frame name=\"$parentDeep\"/></Frames></Frame>"
        "</Frames></Frame>");
    ASSERT_EQ(builder.host.created.size(), 4u);
    EXPECT_EQ(builder.host.created[1].name, "Top1Kid");
    EXPECT_EQ(builder.host.created[1].parent, 1001u);
    EXPECT_EQ(builder.host.created[3].name, "Top1Deep");
    EXPECT_EQ(builder.host.calls, (Texts{"Top1Kid: done", "Top1Deep: done", "<Frame>: done", "Top1: done"}));
}

TEST(LoaderWidgetBuilder, SelfNamingTemplatesStopAtTheDepthCap) {
    Builder builder;
    const XmlLoadReport report = builder.load(
        "<Frame name=\"Loop\" virtual=\"true\"><Frames><Frame inherits=\"Loop\"/></Frames></Frame>"
        "<Frame inherits=\"Loop\"/>");
    EXPECT_EQ(report.frames_created, kMaxFrameDepth + 1);
    EXPECT_EQ(report.script_errors, Texts{"Loop: child frames nest deeper than 256; skipped"});
}

TEST(LoaderWidgetBuilder, ScriptsInstallHandlersAndRunOnLoadAfterChildren) {
    Builder builder;
    builder.host.unsupported = {"OnFancy"};
    const XmlLoadReport report = builder.load(
        "<Frame name=\"Tpl\" virtual=\"true\"><Scripts><OnClick>t()</OnClick></Scripts></Frame>"
        "<Button name=\"B\" inherits=\"Tpl\">"
        "<Scripts><OnClick/><OnEnter>e()</OnEnter><OnLoad>first()</OnLoad><OnFancy>f()</OnFancy>"
        "<OnShow>syntax</OnShow></Scripts>"
        "<Scripts><onmousewheel>w()</onmousewheel><OnLoad>error()</OnLoad></Scripts>"
        "<Frames><Frame name=\"$parentKid\"><Scripts><OnFancy>g()</OnFancy></Scripts></Frame></Frames>"
        "</Button>"
        "<Frame><Scripts><OnLoad>syntax</OnLoad></Scripts></Frame>");
    EXPECT_EQ(builder.host.calls, (Texts{
                                      "B: SetScript(OnClick, t())",
                                      "B: SetScript(OnClick, nil)",
                                      "B: SetScript(OnEnter, e())",
                                      "B: EnableMouse(true)",
                                      "B: SetScript(OnLoad, first())",
                                      "B: SetScript(OnFancy, f())",
                                      "B: SetScript(onmousewheel, w())",
                                      "B: EnableMouseWheel(true)",
                                      "B: SetScript(OnLoad, error())",
                                      "BKid: SetScript(OnFancy, g())",
                                      "BKid: done",
                                      "B: run error()",  // only the later OnLoad runs, after the children
                                      "B: done",
                                      "<Frame>: done",
                                  }));
    EXPECT_EQ(report.warnings, Texts{"B: SetScript(\"OnFancy\") unsupported in v1: unknown script"});
    EXPECT_EQ(report.script_errors,
              (Texts{"B: compiling <OnShow>: [string \"B:OnShow\"]:1: unexpected symbol", "B: OnLoad: boom",
                     "<Frame>: compiling <OnLoad>: [string \"<unnamed>:OnLoad\"]:1: unexpected symbol"}));
    EXPECT_EQ(report.script_error_texts,
              (Texts{"[string \"B:OnShow\"]:1: unexpected symbol", "boom",
                     "[string \"<unnamed>:OnLoad\"]:1: unexpected symbol"}));
}

TEST(LoaderWidgetBuilder, ScrollFramesTakeTheirFirstScrollChild) {
    Builder builder;
    const XmlLoadReport report = builder.load(
        "<ScrollFrame name=\"S\"><ScrollChild><Frame name=\"$parentChild\"/><Frame name=\"Ignored\"/></ScrollChild>"
        "<ScrollChild/></ScrollFrame>"
        "<Frame name=\"F\"><ScrollChild><Frame name=\"NotBuilt\"/></ScrollChild></Frame>");
    EXPECT_EQ(builder.host.calls,
              (Texts{"SChild: done", "S: SetScrollChild(SChild)", "S: done", "F: done"}));
    EXPECT_EQ(report.script_errors, Texts{"S: <ScrollChild> is empty \u2014 the reference errors here, and a ScrollFrame "
                                          "with no child has no scroll range at all"});
}

TEST(LoaderWidgetBuilder, TemplatesAppliedToScriptFrames) {
    Builder builder;
    builder.load(
        "<Button name=\"BtnTpl\" virtual=\"true\" hidden=\"true\"/>"
        "<Texture name=\"TexTpl\" virtual=\"true\"/>"
        "<Frame name=\"Nested\" virtual=\"true\" inherits=\"Gone\"/>");
    const FrameRef unnamed = 1;
    const FrameRef named = 2;
    builder.host.frame_names[unnamed] = "<Frame>";
    builder.host.names[named] = ParentNames{"Mine", "Top"};
    const struct {
        FrameRef frame;
        const char* type;
        const char* template_name;
        Texts warnings;
        Texts calls;
    } cases[] = {
        {unnamed, "Frame", "", {}, {}},
        {unnamed, "Frame", "X",
         {"CreateFrame(\"Frame\", \"<unnamed>\", inherits=\"X\"): no template of that name is registered \u2014 the "
          "frame exists and is usable, but it is bare (only a `virtual=\"true\"` element is ever registered as a "
          "template)",
          "CreateFrame(\"Frame\", \"<unnamed>\", inherits=\"X\"): unknown template 'X' referenced by inherits; skipping"},
         {"<Frame>: done"}},
        {named, "Frame", "bTNtPL",
         {"CreateFrame(\"Frame\", \"Mine\", inherits=\"bTNtPL\"): 'bTNtPL' is a <Button>, but a Frame was created; the "
          "frame keeps the kind CreateFrame was given, so the <Button>-only parts of the template do not apply"},
         {"?: Hide()", "?: done"}},
        {named, "button", "BtnTpl", {}, {"?: Hide()", "?: done"}},
        {named, "Frame", "TexTpl",
         {"CreateFrame(\"Frame\", \"Mine\", inherits=\"TexTpl\"): 'TexTpl' is a <Texture> REGION template, not a frame "
          "template; its frame-shaped content still applies, its region-only content cannot"},
         {"?: done"}},
        {named, "Frame", "Nested",
         {"CreateFrame(\"Frame\", \"Mine\", inherits=\"Nested\"): unknown template 'Gone' referenced by inherits; "
          "skipping"},
         {"?: done"}},
    };
    for (const auto& c : cases) {
        builder.host.calls.clear();
        const XmlLoadReport report =
            create_frame_from_template(builder.host, builder.shared, c.frame, c.type, c.template_name);
        EXPECT_EQ(report.warnings, c.warnings) << c.template_name;
        EXPECT_EQ(builder.host.calls, c.calls) << c.template_name;
    }
}

TEST(LoaderWidgetBuilder, OnceKeysAndNumberReaders) {
    Builder builder;
    XmlLoadState state = builder.state("W.xml");
    xml_warn_once(state, "gs:X", "first");
    xml_warn_once(state, "gs:X", "second");
    EXPECT_EQ(state.report.warnings, Texts{"first"});

    EXPECT_EQ(xml_number(" 2.5\t"), 2.5f);
    EXPECT_EQ(xml_number("2.5px"), std::nullopt);
    EXPECT_EQ(xml_integer("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(xml_integer("9223372036854775808"), std::nullopt);
    EXPECT_EQ(xml_integer("+"), std::nullopt);
}

}  // namespace
}  // namespace korvath::ui::loader
