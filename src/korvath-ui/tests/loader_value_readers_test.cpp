#include <gtest/gtest.h>

#include "korvath/ui/loader/value_readers.hpp"

namespace korvath::ui::loader {
namespace {

XmlElement element_of(std::string_view text) {
    auto document = xml_parse_document(text);
    EXPECT_TRUE(document) << text;
    return std::get<ElementItem>(document->items.at(0)).element;
}

TEST(LoaderValueReaders, FlagCharacters) {
    const struct {
        const char* text;
        std::optional<bool> flag;
    } cases[] = {
        {"", std::nullopt}, {"0", false},   {"false", false}, {"No", false},       {"0.5", false},
        {"10", true},       {"yes", true},  {"T", true},      {"Yellow", true},    {"ON", true},
        {"Enabled", true},  {"off", false}, {"DISABLED", false}, {"maybe", std::nullopt},
        {"ON!", std::nullopt}, {" 1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_flag_char(c.text), c.flag) << '"' << c.text << '"';
}

TEST(LoaderValueReaders, DimensionsValuesAndColours) {
    const struct {
        const char* xml;
        AbsDimension dimension;
    } dimensions[] = {
        {"<Ui><Size><AbsDimension x=\"10\" y=\"20\"/></Size></Ui>", {10.0f, 20.0f}},
        {"<Ui><Size x=\"5\"/></Ui>", {5.0f, std::nullopt}},
        {"<Ui><Size x=\"5\"><absdimension Y=\"7\"/></Size></Ui>", {std::nullopt, 7.0f}},
        {"<Ui><Size x=\" 10\" y=\"10px\"/></Ui>", {}},
    };
    for (const auto& c : dimensions) EXPECT_EQ(xml_read_abs_dimension(element_of(c.xml)), c.dimension) << c.xml;

    EXPECT_EQ(xml_read_abs_value(element_of("<Ui><Scale><AbsValue val=\"0.5\"/></Scale></Ui>")), 0.5f);
    EXPECT_EQ(xml_read_abs_value(element_of("<Ui><Scale val=\"2\" VAL=\"3\"/></Ui>")), 2.0f);
    EXPECT_EQ(xml_read_abs_value(element_of("<Ui><Scale val=\"x\"/></Ui>")), std::nullopt);

    EXPECT_EQ(xml_read_color(element_of("<Ui><Color r=\"1\" g=\"0.82\" b=\"0\"/></Ui>")), (Rgba{1.0f, 0.82f, 0.0f, 1.0f}));
    EXPECT_EQ(xml_read_color(element_of("<Ui><Color a=\"x\"/></Ui>")), (Rgba{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(LoaderValueReaders, NumberPrefixOutlineAndStrata) {
    const struct {
        const char* text;
        float number;
    } numbers[] = {
        {"  12.5px", 12.5f}, {"-3e2x", -300.0f}, {".5", 0.5f}, {"5.", 5.0f}, {"e5", 0.0f}, {"1e", 1.0f},
        {"1e+", 1.0f},       {"abc", 0.0f},      {"-", 0.0f},  {".", 0.0f}, {"\v1", 0.0f}, {"\t\n+7", 7.0f},
    };
    for (const auto& c : numbers) EXPECT_EQ(parse_number_prefix(c.text), c.number) << '"' << c.text << '"';

    EXPECT_EQ(parse_outline("thick"), 2u);
    EXPECT_EQ(parse_outline("Normal"), 1u);
    EXPECT_EQ(parse_outline("THICKOUTLINE"), 0u);
    EXPECT_EQ(parse_outline("OUTLINE"), 0u);

    EXPECT_EQ(parse_frame_strata(" fullscreen_dialog\t"), 7u);
    EXPECT_EQ(parse_frame_strata("Background"), 1u);
    EXPECT_EQ(parse_frame_strata("PARENT"), std::nullopt);
    EXPECT_EQ(parse_frame_strata(""), std::nullopt);
}

TEST(LoaderValueReaders, TextureFileAndWrap) {
    const struct {
        const char* xml;
        std::optional<TextureFile> result;
    } cases[] = {
        {"<Ui><Texture file=\"\"/></Ui>", std::nullopt},
        {"<Ui><Texture/></Ui>", std::nullopt},
        {"<Ui><Texture file=\"F\"><TexCoords left=\"0\" right=\"2\"/></Texture></Ui>", TextureFile{"F", true}},
        {"<Ui><Texture file=\"F\"><TexCoords right=\"1.0001\"/></Texture></Ui>", TextureFile{"F", true}},
        {"<Ui><Texture file=\"F\"><TexCoords left=\"-0\"/></Texture></Ui>", TextureFile{"F", false}},
        {"<Ui><Texture file=\"F\"><TexCoords left=\"abc\" right=\"\"/></Texture></Ui>", TextureFile{"F", false}},
        {"<Ui><Texture file=\"F\"><TexCoords/><texcoords top=\"-1\"/></Texture></Ui>", TextureFile{"F", true}},
    };
    for (const auto& c : cases) EXPECT_EQ(texture_file_and_wrap(element_of(c.xml)), c.result) << c.xml;
}

TEST(LoaderValueReaders, WidgetKindsFromTags) {
    const struct {
        const char* name;
        std::optional<WidgetKind> kind;
    } cases[] = {
        {"checkbutton", WidgetKind{FrameKind::CheckButton, false}},
        {"GameTooltip", WidgetKind{FrameKind::GameTooltip, true}},
        {"ModelFFX", WidgetKind{FrameKind::Model, false}},
        {"TaxiRouteFrame", WidgetKind{FrameKind::Frame, true}},
        {"BUTTON", WidgetKind{FrameKind::Button, false}},
        {"Buttons", std::nullopt},
        {"Texture", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(widget_kind_from_tag(c.name), c.kind) << c.name;
        EXPECT_EQ(frame_type_from_name(std::string(" ") + c.name + "\t"), c.kind) << c.name;
    }
    EXPECT_EQ(widget_kind_from_tag(" Button"), std::nullopt);  // markup tags are matched as written
}

}  // namespace
}  // namespace korvath::ui::loader
