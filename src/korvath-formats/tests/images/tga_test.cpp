#include <gtest/gtest.h>

#include "korvath/formats/images/tga.hpp"
#include "korvath/testing/tga/tga_writer.hpp"

namespace korvath::formats {
namespace {

using testing::tga_file;
using testing::TgaSpec;

TgaSpec mapped(uint8_t entry_bits, std::vector<uint8_t> map, uint16_t entries, std::vector<uint8_t> pixels) {
    TgaSpec s;
    s.type = 1;
    s.map_type = 1;
    s.entry_bits = entry_bits;
    s.map_length = entries;
    s.colour_map = std::move(map);
    s.depth = 8;
    s.width = static_cast<uint16_t>(pixels.size());
    s.pixels = std::move(pixels);
    return s;
}

TEST(TgaDecode, Rejections) {
    auto with = [](auto change) {
        TgaSpec s;
        s.pixels = {1, 2, 3};
        change(s);
        return tga_file(s);
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"17 bytes", std::vector<uint8_t>(17, 0), "TGA: truncated header (17 bytes)"},
        {"type 0", with([](TgaSpec& s) { s.type = 0; }), "TGA: unknown image type 0"},
        {"type 17", with([](TgaSpec& s) { s.type = 17; }), "TGA: unknown image type 17"},
        {"depth 16", with([](TgaSpec& s) { s.depth = 16; }), "TGA: unsupported depth 16 for image type 2"},
        {"grey depth 24", with([](TgaSpec& s) { s.type = 11; }), "TGA: unsupported depth 24 for image type 11"},
        {"no colour map", with([](TgaSpec& s) { s.type = 1; s.depth = 8; }),
         "TGA: image type 1 is colour-mapped but declares no colour map"},
        {"entry width 8", with([](TgaSpec& s) { s.type = 9; s.depth = 8; s.map_type = 1; s.entry_bits = 8; }),
         "TGA: unsupported colour-map entry width 8"},
        {"width 0", with([](TgaSpec& s) { s.width = 0; }), "TGA: implausible dimensions 0x1"},
        {"width 8193", with([](TgaSpec& s) { s.width = 8193; }), "TGA: implausible dimensions 8193x1"},
        {"short colour map", [] { auto s = mapped(24, {1, 2}, 1, {}); s.width = 1; return tga_file(s); }(), "TGA: truncated colour map"},
        {"short id", with([](TgaSpec& s) { s.id.resize(9); s.pixels.clear(); s.map_type = 1; s.map_length = 100; s.entry_bits = 24; }),
         "TGA: truncated before pixel data"},
        {"short pixels", with([](TgaSpec& s) { s.width = 2; }), "TGA: pixel data truncated"},
        {"index below first", [] { auto s = mapped(24, {1, 2, 3}, 1, {9}); s.map_first = 10; return tga_file(s); }(),
         "TGA: colour index 9 is outside the map"},
        {"index past map", tga_file(mapped(24, {1, 2, 3}, 1, {1})), "TGA: colour index 1 is outside the map"},
        {"rle no packet", with([](TgaSpec& s) { s.type = 10; s.pixels.clear(); }), "TGA: RLE stream truncated"},
        {"rle run cut", with([](TgaSpec& s) { s.type = 10; s.pixels = {0x80, 1, 2}; }), "TGA: RLE run truncated"},
        {"rle raw cut", with([](TgaSpec& s) { s.type = 10; s.pixels = {0x00}; }), "TGA: RLE raw packet truncated"},
    };
    for (const auto& c : cases) {
        auto r = tga_decode(c.bytes);
        ASSERT_FALSE(r) << c.what;
        EXPECT_EQ(fmt::format("{}", r.error()), c.message) << c.what;
    }
    TgaSpec edge;
    edge.type = 3;
    edge.depth = 8;
    edge.width = 8192;
    edge.pixels.assign(8192, 7);
    EXPECT_TRUE(tga_decode(tga_file(edge)));
}

TEST(TgaDecode, RowOrderAndMirroring) {
    TgaSpec s;
    s.width = 2;
    s.height = 2;
    s.depth = 32;
    // Stored rows: (1, 2), (3, 4), each pixel B, G, R, A with B = its number.
    s.pixels = {1, 0, 0, 9, 2, 0, 0, 9, 3, 0, 0, 9, 4, 0, 0, 9};
    // A true-colour image whose header declares a colour map skips it.
    s.map_type = 1;
    s.map_length = 2;
    s.entry_bits = 24;
    s.colour_map.assign(6, 0xEE);
    auto blue_order = [](const TgaImage& img) {
        std::vector<uint8_t> out;
        for (size_t i = 0; i < 4; ++i) out.push_back(img.rgba[4 * i + 2]);
        return out;
    };
    auto bottom = tga_decode(tga_file(s));
    ASSERT_TRUE(bottom);
    EXPECT_EQ(blue_order(*bottom), (std::vector<uint8_t>{3, 4, 1, 2}));
    EXPECT_EQ(bottom->rgba[3], 9);
    s.descriptor = 0x20;
    EXPECT_EQ(blue_order(*tga_decode(tga_file(s))), (std::vector<uint8_t>{1, 2, 3, 4}));
    s.descriptor = 0x30;
    EXPECT_EQ(blue_order(*tga_decode(tga_file(s))), (std::vector<uint8_t>{2, 1, 4, 3}));
}

TEST(TgaDecode, ColourMapEntriesAndRunLength) {
    auto first = [](const TgaSpec& s) {
        auto img = tga_decode(tga_file(s));
        EXPECT_TRUE(img);
        return std::vector<uint8_t>(img->rgba.begin(), img->rgba.begin() + 4);
    };
    EXPECT_EQ(first(mapped(16, {0xFF, 0x7F}, 1, {0})), (std::vector<uint8_t>{255, 255, 255, 0}));
    EXPECT_EQ(first(mapped(16, {0xFF, 0xFF}, 1, {0})), (std::vector<uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(first(mapped(15, {0xFF, 0x7F}, 1, {0})), (std::vector<uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(first(mapped(32, {1, 2, 3, 4}, 1, {0})), (std::vector<uint8_t>{3, 2, 1, 4}));
    auto offset = mapped(24, {1, 2, 3}, 1, {10});
    offset.map_first = 10;
    EXPECT_EQ(first(offset), (std::vector<uint8_t>{3, 2, 1, 255}));

    TgaSpec rle;
    rle.type = 10;
    rle.width = 5;
    rle.pixels = {0x83, 1, 2, 3, 0x01, 7, 8, 9, 4, 5, 6};  // a run of 4, then 2 raw (one extra)
    auto img = tga_decode(tga_file(rle));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->rgba[12], 3);
    EXPECT_EQ(img->rgba[16], 9);
    TgaSpec grey;
    grey.type = 11;
    grey.depth = 8;
    grey.pixels = {0x80, 77};
    EXPECT_EQ(tga_decode(tga_file(grey))->rgba, (std::vector<uint8_t>{77, 77, 77, 255}));
}

}  // namespace
}  // namespace korvath::formats

namespace korvath::formats {
namespace {

TEST(TgaDecode, EveryPrefixOfEachKind) {
    std::vector<TgaSpec> specs(3);
    specs[0] = mapped(16, {1, 2, 3, 4}, 2, {0, 1, 1});
    specs[1].type = 10;
    specs[1].width = 4;
    specs[1].pixels = {0x81, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9};
    specs[2].type = 3;
    specs[2].depth = 8;
    specs[2].width = 3;
    specs[2].id = {9, 9};
    specs[2].pixels = {1, 2, 3};
    for (const auto& s : specs) {
        const auto file = tga_file(s);
        ASSERT_TRUE(tga_decode(file));
        for (size_t n = 0; n < file.size(); ++n)
            EXPECT_FALSE(tga_decode(std::span<const uint8_t>(file.data(), n))) << n;
    }
}

}  // namespace
}  // namespace korvath::formats
