#include <gtest/gtest.h>

#include "loader_fake_host.hpp"

namespace korvath::ui::loader {
namespace {

using Texts = std::vector<std::string>;

TEST(LoaderFontObjects, SettingsFromTheCompletedElement) {
    MarkupLoadFixture fixture;
    fixture.files.add("Fonts.xml",
                      "<Ui>"
                      "<Font name=\"Base\" font=\"Fonts\\A.ttf\" font=\"B.ttf\" outline=\"thick\" monochrome=\"x\">"
                      "<FontHeight val=\"10\"/><Color r=\"1\" g=\"0.5\"/><Shadow/></Font>"
                      "<Font name=\"Big\" inherits=\"base\" justifyH=\"\" justifyV=\"bottom\" spacing=\"\" spacing=\"2px\">"
                      "<FontHeight><AbsValue val=\"12\"/></FontHeight><FontHeight val=\"14\"/></Font>"
                      "<Font name=\"Loop\" inherits=\"Loop\"/>"
                      "<Font name=\"Broken\"/>"
                      "</Ui>");
    const XmlLoadReport report = fixture.load("Fonts.xml");
    EXPECT_EQ(fixture.host.fonts, (Texts{"Base", "Big", "Loop", "Broken"}));
    EXPECT_EQ(report.warnings, (Texts{"unknown template 'Loop' referenced by inherits; skipping",
                                      "<Font name=\"Broken\">: no wrapper"}));

    FontSettings big;
    big.name = "Big";
    big.file = "Fonts\\A.ttf";
    big.height = 14.0f;
    big.color = Rgba{1.0f, 0.5f, 0.0f, 1.0f};
    big.shadow = FontShadow{0.0f, 0.0f, Rgba{}};
    big.outline = 2;
    big.monochrome = true;
    big.spacing = 2.0f;
    big.justify_h = 1;
    big.justify_v = 2;
    EXPECT_EQ(fixture.shared.font_settings.at("big"), big);
    EXPECT_EQ(fixture.shared.font_settings.at("base").name, "Base");
    EXPECT_FALSE(fixture.shared.font_settings.at("base").justify_h);

    // A later definition of the same name replaces the settings.
    fixture.files.add("Again.xml", "<Ui><Font name=\"BIG\" font=\"C.ttf\"/></Ui>");
    fixture.load("Again.xml");
    EXPECT_EQ(fixture.shared.font_settings.at("big").file, "C.ttf");
    EXPECT_EQ(fixture.shared.font_settings.at("big").height, std::nullopt);
}

}  // namespace
}  // namespace korvath::ui::loader
