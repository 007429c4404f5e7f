#include <gtest/gtest.h>

#include "tessmar/rogue/fonts/font_tables.hpp"
#include "tessmar/rogue/fonts/percent_text.hpp"

namespace tessmar::rogue::fonts {
namespace {

std::array<uint8_t, 4> tag(const char (&text)[5]) {
    return {uint8_t(text[0]), uint8_t(text[1]), uint8_t(text[2]), uint8_t(text[3])};
}

TEST(FontTables, FindsTheFirstTableOfATag) {
    const std::vector<FontTable> tables{{tag("hmtx"), {1}}, {tag("glyf"), {2}}, {tag("hmtx"), {3}}};
    auto hmtx = font_table_by_tag(tables, tag("hmtx"));
    ASSERT_TRUE(hmtx);
    EXPECT_EQ(std::vector<uint8_t>(hmtx->begin(), hmtx->end()), std::vector<uint8_t>{1});
    EXPECT_EQ(font_table_by_tag(tables, tag("loca")).error().message(), "no loca table");
    EXPECT_EQ(font_table_by_tag(tables, {'a', 0xFF, 'b', 'c'}).error().message(), "no a\xEF\xBF\xBD" "bc table");
}

TEST(FontTables, RaisesABigEndianValue) {
    std::vector<uint8_t> bytes{0x00, 0x20};
    font_raise_u16_be(bytes, 0, 0x0010);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0x20}));
    font_raise_u16_be(bytes, 0, 0x0030);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0x30}));
    font_raise_u16_be(bytes, 1, 0xFFFF);  // runs past the end: nothing changes
    font_raise_u16_be(bytes, SIZE_MAX, 0xFFFF);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0x30}));
}

TEST(PercentText, OneDecimalWithoutATrailingZero) {
    EXPECT_EQ(percent_text(0.25f), "25");
    EXPECT_EQ(percent_text(0.125f), "12.5");
    EXPECT_EQ(percent_text(0.3333f), "33.3");
    EXPECT_EQ(percent_text(1.5f), "150");
}

}  // namespace
}  // namespace tessmar::rogue::fonts
