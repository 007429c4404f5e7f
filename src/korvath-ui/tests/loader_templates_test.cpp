#include <gtest/gtest.h>

#include "korvath/ui/loader/load_paths.hpp"
#include "korvath/ui/loader/templates.hpp"

namespace korvath::ui::loader {
namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;
using Texts = std::vector<std::string>;

XmlElement element(std::string name, Attributes attributes, std::vector<XmlElement> children = {}, std::string text = {}) {
    return XmlElement{std::move(name), std::move(attributes), std::move(children), std::move(text)};
}

TEST(LoaderTemplates, RegistrationOriginRule) {
    TemplateRegistry registry;
    EXPECT_EQ(template_register(registry, "Tpl", element("Frame", {{"n", "1"}}), "AddOn"), TemplateRegisterResult::Added);
    EXPECT_EQ(template_register(registry, "tpl", element("Frame", {{"n", "2"}}), "AddOn"), TemplateRegisterResult::Rejected);
    EXPECT_EQ(template_get(registry, "TPL")->element.attributes, (Attributes{{"n", "1"}}));
    EXPECT_EQ(template_register(registry, "TPL", element("Frame", {{"n", "3"}}), std::nullopt),
              TemplateRegisterResult::Replaced);
    EXPECT_EQ(template_register(registry, "tpl", element("Frame", {{"n", "4"}}), std::nullopt),
              TemplateRegisterResult::Rejected);
    EXPECT_EQ(template_register(registry, "tpl", element("Frame", {{"n", "5"}}), "Other"),
              TemplateRegisterResult::Rejected);
    EXPECT_EQ(template_get(registry, "tPl")->element.attributes, (Attributes{{"n", "3"}}));
    EXPECT_FALSE(template_get(registry, "tpl")->source);
    EXPECT_FALSE(template_contains(registry, "tp"));
}

TEST(LoaderTemplates, ChainMergesDeepestFirst) {
    TemplateRegistry registry;
    template_register(registry, "B",
                      element("Frame", {{"name", "B"}, {"virtual", "true"}, {"size", "b"}}, {element("KidB", {})}, "tb"), {});
    template_register(registry, "A",
                      element("Button", {{"NAME", "A"}, {"inherits", "B"}, {"alpha", "a"}}, {element("KidA", {})}), {});
    std::vector<std::string> warnings;
    const XmlElement merged = resolve_inherits(
        element("Frame", {{"inherits", "a"}, {"Size", "e"}, {"own", "e"}}, {element("KidE", {})}, " "),
        registry_lookup(registry), warnings);
    EXPECT_EQ(merged, element("Frame",
                              {{"name", "A"}, {"virtual", "true"}, {"size", "e"}, {"inherits", "a"}, {"alpha", "a"},
                               {"own", "e"}},
                              {element("KidB", {}), element("KidA", {}), element("KidE", {})}, " "));
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(resolve_inherits(element("F", {{"inherits", "A"}}), registry_lookup(registry), warnings).text, "tb");

    const XmlElement user = element("F", {{"inherits", "A"}});
    const auto chain = template_chain(user, registry_lookup(registry));
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0], &template_get(registry, "b")->element);
    EXPECT_EQ(chain[1], &template_get(registry, "a")->element);
    EXPECT_EQ(chain[2], &user);
}

TEST(LoaderTemplates, CyclesUnknownNamesAndLongChainsWarn) {
    TemplateRegistry registry;
    template_register(registry, "A", element("Frame", {{"inherits", "B"}, {"a", "1"}}), {});
    template_register(registry, "B", element("Frame", {{"inherits", "A"}, {"b", "1"}}), {});
    template_register(registry, "C", element("Frame", {{"inherits", "b"}}), {});
    template_register(registry, "D", element("Frame", {{"inherits", "c"}}), {});
    template_register(registry, "X", element("Frame", {{"inherits", "Missing"}}), {});
    const std::unordered_set<std::string> silent{"Quiet"};
    const struct {
        const char* inherits;
        Texts warnings;
    } cases[] = {
        {"A", {"inheritance cycle detected at template 'A'; skipping this reference"}},
        {"C", {"inheritance cycle detected at template 'A'; skipping this reference"}},
        {"X", {"unknown template 'Missing' referenced by inherits; skipping"}},
        {"A,B", {"unknown template 'A,B' referenced by inherits; skipping"}},
        {"Quiet", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> warnings;
        resolve_inherits(element("F", {{"inherits", c.inherits}}), registry_lookup(registry), silent, warnings);
        EXPECT_EQ(warnings, c.warnings) << c.inherits;
    }

    // Matching letter case is what makes a cycle: A -> b -> a -> b is seen one step later.
    TemplateRegistry mixed;
    template_register(mixed, "A", element("Frame", {{"inherits", "b"}}), {});
    template_register(mixed, "B", element("Frame", {{"inherits", "a"}}), {});
    std::vector<std::string> warnings;
    resolve_inherits(element("F", {{"inherits", "A"}}), registry_lookup(mixed), warnings);
    EXPECT_EQ(warnings, (Texts{"inheritance cycle detected at template 'b'; skipping this reference"}));

    TemplateRegistry deep;
    for (int i = 0; i < 1000; ++i) template_register(deep, "T" + std::to_string(i), element("F", {{"inherits", "T" + std::to_string(i + 1)}}), {});
    warnings.clear();
    const XmlElement merged = resolve_inherits(element("F", {{"inherits", "T0"}}), registry_lookup(deep), warnings);
    EXPECT_EQ(warnings, (Texts{"inheritance deeper than 256 templates at template 'T256'; skipping this reference"}));
    EXPECT_EQ(template_chain(merged, registry_lookup(deep)).size(), 257u);
}

TEST(LoaderTemplates, SnapshotFindsWhatTheRegistryFinds) {
    TemplateRegistry registry;
    std::vector<std::string> warnings;
    const XmlElement font{"Font", {{"inherits", "Base"}, {"height", "12"}}, {}, ""};
    EXPECT_EQ(resolve_inherits(font, [&, snapshot = template_snapshot(registry)](std::string_view name) {
                  return template_snapshot_find(snapshot, name);
              }, warnings), font);
    EXPECT_EQ(warnings, Texts{"unknown template 'Base' referenced by inherits; skipping"});

    template_register(registry, "MixedCase\xC3\x89", element("Font", {{"file", "F"}}), {});
    template_register(registry, "Other", element("Font", {}), {});
    const TemplateSnapshot snapshot = template_snapshot(registry);
    for (const char* name : {"MixedCase\xC3\x89", "mixedcase\xC3\x89", "MIXEDCASE\xC3\x89", "mixedcase\xC3\xA9",
                             "MixedCase\xC3", "MixedCase\xC3\x89x", "other", ""}) {
        const TemplateEntry* live = template_get(registry, name);
        EXPECT_EQ(template_snapshot_find(snapshot, name), live ? &live->element : nullptr) << name;
    }
    EXPECT_NE(template_snapshot_find(snapshot, "MIXEDCASE\xC3\x89"), nullptr);
}

TEST(LoaderTemplates, ParentNamesAndSyntheticElements) {
    const struct {
        const char* name;
        const char* expanded;
    } cases[] = {
        {"$parentButton", "MyFrameButton"}, {"$PARENT", "MyFrame"}, {"A$parent", "A$parent"}, {"$paren", "$paren"},
    };
    for (const auto& c : cases) EXPECT_EQ(expand_parent_name(c.name, "MyFrame"), c.expanded);
    EXPECT_EQ(inherits_element("Button", "T"), element("Button", {{"inherits", "T"}}));
}

TEST(LoaderPaths, ResolveAndDisplay) {
    const struct {
        std::optional<std::string_view> base;
        const char* reference;
        const char* path;
    } cases[] = {
        {"Interface/AddOns/Foo", "..\\..\\ZevirIRO\\X.xml", "Interface/ZevirIRO/X.xml"},
        {"A", "../../x", "../x"},
        {"A", "/B//C/./d", "B/C/d"},
        {std::nullopt, "x\\y", "x/y"},
        {"", "x", "x"},
        {"a/b", "..\\..\\..\\..\\c", "../../c"},
        {std::nullopt, "//x/../..", ".."},
    };
    for (const auto& c : cases) EXPECT_EQ(resolve_ui_path(c.base, c.reference), c.path) << c.reference;

    EXPECT_EQ(ui_display_path("Interface/AddOns/", "Foo/Foo.xml"), "Interface\\AddOns\\Foo\\Foo.xml");
    EXPECT_EQ(ui_display_path("", "Interface/ZevirIRO/UIParent.xml"), "Interface\\ZevirIRO\\UIParent.xml");
    EXPECT_EQ(ui_path_directory("a/b/c.xml"), "a/b");
    EXPECT_EQ(ui_path_directory("c.xml"), std::nullopt);
    EXPECT_TRUE(is_lua_path("A/B.LUA"));
    EXPECT_FALSE(is_lua_path("A.lua/B"));
    EXPECT_FALSE(is_lua_path("A.luac"));
}

}  // namespace
}  // namespace korvath::ui::loader
