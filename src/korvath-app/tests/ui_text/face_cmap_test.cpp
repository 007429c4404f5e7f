// Which character map of a face serves Unicode text.
#include <gtest/gtest.h>

#include "korvath/testing/ttf/ttf_builder.hpp"
#include "ui_text/engine/face_cmap.hpp"

namespace korvath::app::ui_text::engine {
namespace {

using namespace korvath::testing;

TEST(FaceCmap, FindsTheFirstUnicodeRecord) {
    const auto unicode = ttf_build(ttf_sample_font());
    EXPECT_EQ(face_unicode_cmap(unicode).found, true);
    EXPECT_EQ(face_unicode_cmap(unicode).subtable, 0);

    TtfFont mac = ttf_sample_font();
    mac.unicode_cmap = false;
    EXPECT_FALSE(face_unicode_cmap(ttf_build(mac)).found);

    // A collection whose first face is the sample font.
    std::vector<uint8_t> ttc = {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 16};
    ttc.insert(ttc.end(), unicode.begin(), unicode.end());
    // The face's table offsets count from the file start: shift them by the 16-byte header.
    const uint16_t count = static_cast<uint16_t>((unicode[4] << 8) | unicode[5]);
    for (size_t rec = 16 + 12; rec < 16 + 12 + 16u * count; rec += 16) {
        uint32_t at = (uint32_t{ttc[rec + 8]} << 24) | (uint32_t{ttc[rec + 9]} << 16) |
                      (uint32_t{ttc[rec + 10]} << 8) | ttc[rec + 11];
        at += 16;
        for (int k = 0; k < 4; ++k) ttc[rec + 8 + k] = static_cast<uint8_t>(at >> (24 - 8 * k));
    }
    EXPECT_TRUE(face_unicode_cmap(ttc).found);

    for (size_t cut = 0; cut < unicode.size(); ++cut) {
        (void)face_unicode_cmap(std::span<const uint8_t>(unicode.data(), cut));
    }
    EXPECT_FALSE(face_unicode_cmap(std::span<const uint8_t>(unicode.data(), 40)).found);
}

TEST(FaceCmap, MapsCodePointsThroughTheChosenSubtable) {
    TtfFont mac = ttf_sample_font();
    mac.unicode_cmap = false;
    const auto unicode = ttf_build(ttf_sample_font());
    const auto roman = ttf_build(mac);
    struct Case {
        const std::vector<uint8_t>* font;
        uint16_t subtable;
        uint32_t code_point;
        uint16_t glyph;
    };
    const Case cases[] = {
        {&unicode, 0, 'A', kTtfSampleSquare},  {&unicode, 0, ' ', kTtfSampleSpace},
        {&unicode, 0, 'a', kTtfSampleComposite}, {&unicode, 0, 'B', 0},
        {&unicode, 0, 0x1F600, 0},              // format 4 holds only the BMP
        {&unicode, 1, 0x1F600, kTtfSampleTriangle}, {&unicode, 1, 'A', kTtfSampleSquare},
        {&unicode, 2, 'A', 0},                  // no such record
        {&roman, 0, 'V', kTtfSampleTriangle},   {&roman, 0, 0x100, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(face_cmap_glyph(*c.font, c.subtable, c.code_point), c.glyph) << c.subtable << " " << c.code_point;
    }
    for (size_t cut = 0; cut < unicode.size(); ++cut) {
        (void)face_cmap_glyph(std::span<const uint8_t>(unicode.data(), cut), 1, 0x1F600);
        (void)face_cmap_glyph(std::span<const uint8_t>(unicode.data(), cut), 0, 'V');
    }
}

}  // namespace
}  // namespace korvath::app::ui_text::engine
