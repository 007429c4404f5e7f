#include <gtest/gtest.h>

#include "korvath/ui/loader/xml_document.hpp"

namespace korvath::ui::loader {
namespace {

UiDocument parsed(std::string_view text) {
    auto document = xml_parse_document(text);
    EXPECT_TRUE(document) << text << ": " << document.error().describe();
    return document ? std::move(*document) : UiDocument{};
}

TEST(LoaderXmlDocument, TopLevelItemsInOrder) {
    const UiDocument document = parsed(
        "<?xml version=\"1.0\"?>\n"
        "<Ui>\n"
        "  <!-- remark --><?pi x?>stray text\n"
        "  <include file=\"A.xml\"/>\n"
        "  <Include/>\n"
        "  <Include File=\"\"/>\n"
        "  <Script file=\"B.lua\">ignored()</Script>\n"
        "  <SCRIPT>\n  x = 1\n</SCRIPT>\n"
        "  <Script/>\n"
        "  <Font name=\"F\" virtual=\"true\"/>\n"
        "  <Font/>\n"
        "  <Frame name=\"T\" virtual=\"TRUE\"/>\n"
        "  <Frame name=\"E1\" virtual=\"1\"/>\n"
        "  <Frame name=\"E2\" virtual=\"true \"/>\n"
        "  <Frame name=\"E3\"/>\n"
        "</Ui>");
    const XmlElement font{"Font", {{"name", "F"}, {"virtual", "true"}}, {}, ""};
    const std::vector<UiItem> expected{
        IncludeItem{"A.xml"},
        IncludeItem{""},
        ScriptItem{ScriptFile{"B.lua"}},
        ScriptItem{ScriptInline{"\n  x = 1\n", 8}},
        ScriptItem{ScriptInline{"", 11}},
        FontItem{font},
        FontItem{XmlElement{"Font", {}, {}, ""}},
        TemplateItem{XmlElement{"Frame", {{"name", "T"}, {"virtual", "TRUE"}}, {}, ""}},
        ElementItem{XmlElement{"Frame", {{"name", "E1"}, {"virtual", "1"}}, {}, ""}},
        ElementItem{XmlElement{"Frame", {{"name", "E2"}, {"virtual", "true "}}, {}, ""}},
        ElementItem{XmlElement{"Frame", {{"name", "E3"}}, {}, ""}},
    };
    EXPECT_EQ(document.items, expected);
    EXPECT_EQ(document.warnings,
              (std::vector<std::string>{"<Include> without a file attribute; skipped", "<Font> without a name attribute"}));
}

TEST(LoaderXmlDocument, ElementTreeKeepsDirectTextAndEntities) {
    const UiDocument document = parsed("<ui><A k=\"&lt;1&gt;\" K=\"2\">x<B>y</B>z<![CDATA[&c]]></A></ui>");
    ASSERT_EQ(document.items.size(), 1u);
    const XmlElement& a = std::get<ElementItem>(document.items[0]).element;
    EXPECT_EQ(a.text, "xz&c");
    EXPECT_EQ(*a.attribute("k"), "<1>");  // the first of the case-folded matches
    ASSERT_NE(a.child("b"), nullptr);
    EXPECT_EQ(a.child("b")->text, "y");
    EXPECT_TRUE(document.warnings.empty());
}

TEST(LoaderXmlDocument, OtherRootIsToleratedWithAWarning) {
    const UiDocument document = parsed("<Bindings><Frame/></Bindings>");
    EXPECT_EQ(document.items.size(), 1u);
    EXPECT_EQ(document.warnings,
              std::vector<std::string>{"root element is <Bindings>, not <Ui>; tolerated (the reference's file loader "
                                       "walks the root's children regardless of the root's own tag)"});
}

TEST(LoaderXmlDocument, UndeclaredPrefixesAreDeclaredOnTheFirstTag) {
    EXPECT_EQ(xml_declare_undeclared_prefixes("<?xml version=\"1.0\"?><!-- c --><Ui xsi:a=\"1\"/>"),
              "<?xml version=\"1.0\"?><!-- c --><Ui xsi:a=\"1\" xmlns:xsi=\"urn:korvath:undeclared:xsi\"/>");
    EXPECT_EQ(xml_declare_undeclared_prefixes("<Ui a='>'><p:F/></Ui>"),
              "<Ui a='>' xmlns:p=\"urn:korvath:undeclared:p\"><p:F/></Ui>");
    // A declaration holds for its element and descendants only.
    EXPECT_EQ(xml_declare_undeclared_prefixes("<Ui><p:F xmlns:p=\"u\"/><p:G/></Ui>"),
              "<Ui xmlns:p=\"urn:korvath:undeclared:p\"><p:F xmlns:p=\"u\"/><p:G/></Ui>");

    const UiDocument document = parsed("<Ui xmlns=\"http://example.org/ui\" xsi:schemaLocation=\"x\"><p:Frame/></Ui>");
    const std::vector<UiItem> expected{ElementItem{XmlElement{"Frame", {}, {}, ""}}};
    EXPECT_EQ(document.items, expected);

    std::string eight = "<Ui";
    for (char p = 'a'; p < 'i'; ++p) eight += std::string(" ") + p + ":x=\"1\"";
    EXPECT_TRUE(xml_parse_document(eight + "/>"));
    const auto nine = xml_parse_document(eight + " i:x=\"1\"/>");
    ASSERT_FALSE(nine);
    EXPECT_EQ(nine.error().kind, XmlErrorKind::UnknownPrefix);
    EXPECT_EQ(nine.error().detail, "i");
}

TEST(LoaderXmlDocument, BadInputGivesTheParsersError) {
    std::string deep;
    for (size_t i = 0; i <= kMaxXmlDepth; ++i) deep += "<F>";
    for (size_t i = 0; i <= kMaxXmlDepth; ++i) deep += "</F>";
    std::string very_deep;
    for (size_t i = 0; i < 200000; ++i) very_deep += "<F>";
    std::string at_cap = "<Ui>";
    for (size_t i = 1; i < kMaxXmlDepth; ++i) at_cap += "<F>";
    for (size_t i = 1; i < kMaxXmlDepth; ++i) at_cap += "</F>";
    EXPECT_TRUE(xml_parse_document(at_cap + "</Ui>"));

    const struct {
        std::string text;
        XmlErrorKind kind;
    } cases[] = {
        {"", XmlErrorKind::NoRootElement},
        {"\xEF\xBB\xBF", XmlErrorKind::NoRootElement},
        {"<?xml version=\"1.0\"?><!-- only -->", XmlErrorKind::NoRootElement},
        {"<Ui><Frame>", XmlErrorKind::Syntax},
        {"<Ui><Frame></Ui>", XmlErrorKind::Syntax},
        {"<!DOCTYPE Ui [<!ENTITY e \"x\">]><Ui>&e;</Ui>", XmlErrorKind::Doctype},
        {"<Ui/><Ui/>", XmlErrorKind::ManyRoots},
        {deep, XmlErrorKind::TooDeep},
        {very_deep, XmlErrorKind::Syntax},
    };
    for (const auto& c : cases) {
        auto document = xml_parse_document(c.text);
        ASSERT_FALSE(document) << c.text.substr(0, 60);
        EXPECT_EQ(document.error().kind, c.kind) << c.text.substr(0, 60) << ": " << document.error().describe();
        EXPECT_FALSE(document.error().describe().empty());
    }
}

}  // namespace
}  // namespace korvath::ui::loader
