#include <gtest/gtest.h>

#include "korvath/blp/blp.hpp"
#include "korvath/blp/dxt.hpp"
#include "korvath/testing/blp/blp_writer.hpp"

namespace korvath::blp {
namespace {

using testing::blp_file;
using testing::BlpSpec;

BlpSpec raw(uint32_t w, uint32_t h, uint8_t mips, int levels) {
    BlpSpec s;
    s.compression = 3;
    s.width = w;
    s.height = h;
    s.has_mips = mips;
    for (int a = 0; a < levels; ++a)
        s.levels.emplace_back(size_t{std::max(1u, w >> a)} * std::max(1u, h >> a) * 4, static_cast<uint8_t>(a));
    return s;
}

TEST(BlpDecode, HeaderErrors) {
    auto good = blp_file(raw(4, 4, 0, 1));
    std::vector<uint8_t> short147(good.begin(), good.begin() + 147);
    std::vector<uint8_t> header_only(good.begin(), good.begin() + 148);
    auto wrong_magic = good;
    wrong_magic[3] = '1';
    auto big = raw(8193, 16, 0, 0);
    auto compression4 = raw(4, 4, 0, 1);
    compression4.compression = 4;
    auto mip2 = raw(16, 16, 1, 3);
    mip2.offset_overrides = {{2, 0x7FFFFFF0}};
    auto indices = raw(4, 4, 0, 1);
    indices.compression = 1;
    indices.levels[0].resize(15);
    auto pixels = raw(4, 4, 0, 1);
    pixels.levels[0].resize(63);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        BlpErrorCode code;
        const char* message;
    };
    const Case cases[] = {
        {"147 bytes", short147, BlpErrorCode::BadMagic, "not a BLP2 file (bad magic)"},
        {"wrong magic", wrong_magic, BlpErrorCode::BadMagic, "not a BLP2 file (bad magic)"},
        {"too large", blp_file(big), BlpErrorCode::TooLarge, "BLP dimensions 8193x16 exceed the 8192 sanity cap"},
        {"no colour map", header_only, BlpErrorCode::ShortColorMap, "BLP color map shorter than 256 entries"},
        {"compression 4", blp_file(compression4), BlpErrorCode::UnknownCompression, "unknown BLP compression 4"},
        {"mip 2 out of bounds", blp_file(mip2), BlpErrorCode::MipOutOfBounds, "BLP mip level 2 out of bounds"},
        {"short indices", blp_file(indices), BlpErrorCode::Truncated, "truncated BLP: raw1 indices"},
        {"short pixels", blp_file(pixels), BlpErrorCode::Truncated, "truncated BLP: raw3 pixels"},
    };
    for (const auto& c : cases) {
        for (bool keep : {false, true}) {
            auto r = keep ? blp_decode_keep_blocks(c.bytes).error()
                          : blp_decode_rgba(c.bytes).error();
            EXPECT_EQ(fmt::format("{}", r), c.message) << c.what;
            EXPECT_TRUE(r.is(ErrorKind{kBlpError, static_cast<int>(c.code)})) << c.what;
        }
    }
}

TEST(BlpDecode, MipChains) {
    auto full = blp_decode_rgba(blp_file(raw(64, 32, 1, 7)));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->max_level, 6u);
    ASSERT_EQ(full->levels.size(), 6u);  // 64x32 down to 2x1: the last level is left out
    EXPECT_EQ(full->levels[5].width, 2u);
    EXPECT_EQ(full->levels[5].height, 1u);
    auto cut = raw(64, 32, 1, 7);
    cut.offset_overrides = {{3, 0}};
    EXPECT_EQ(blp_decode_rgba(blp_file(cut))->levels.size(), 3u);
    auto no_mips = blp_decode_rgba(blp_file(raw(64, 32, 0, 7)));
    EXPECT_EQ(no_mips->levels.size(), 1u);
    EXPECT_EQ(no_mips->max_level, 0u);
    EXPECT_EQ(blp_decode_rgba(blp_file(raw(256, 256, 1, 9)))->levels.size(), 8u);
}

TEST(BlpDecode, UncompressedAndPalettisedPixels) {
    auto s = raw(1, 2, 0, 0);
    s.levels = {{10, 20, 30, 40, 1, 2, 3, 4}};
    auto img = blp_decode_rgba(blp_file(s));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->levels[0].data, (std::vector<uint8_t>{30, 20, 10, 40, 3, 2, 1, 4}));

    BlpSpec p;
    p.compression = 1;
    p.width = 4;
    p.height = 4;
    p.palette[1] = {1, 2, 3, 0};  // B, G, R
    std::vector<uint8_t> level(16, 1);
    for (auto [depth, alpha_bytes, first, second] :
         {std::tuple{4, std::vector<uint8_t>{}, 0, 0}, std::tuple{8, std::vector<uint8_t>{}, 255, 255},
          std::tuple{0, std::vector<uint8_t>{}, 255, 255}, std::tuple{4, std::vector<uint8_t>{0x3C}, 204, 51},
          std::tuple{1, std::vector<uint8_t>{0x01}, 255, 0}, std::tuple{8, std::vector<uint8_t>{9}, 9, 255}}) {
        p.alpha_depth = static_cast<uint8_t>(depth);
        auto l = level;
        l.insert(l.end(), alpha_bytes.begin(), alpha_bytes.end());
        p.levels = {l};
        auto r = blp_decode_rgba(blp_file(p));
        ASSERT_TRUE(r);
        const auto& d = r->levels[0].data;
        EXPECT_EQ(d[0], 3);
        EXPECT_EQ(d[2], 1);
        EXPECT_EQ(d[3], first) << depth;
        EXPECT_EQ(d[7], second) << depth;
    }
}

TEST(BlpDecode, DxtLevelsKeptOrDecoded) {
    BlpSpec s;
    s.compression = 2;
    s.alpha_type = 0;
    s.width = 2;
    s.height = 2;
    // One DXT1 block: colour0 white, colour1 black, all indices 0.
    s.levels = {{0xFF, 0xFF, 0, 0, 0, 0, 0, 0}};
    auto kept = blp_decode_keep_blocks(blp_file(s));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->format, BlpFormat::Dxt1);
    EXPECT_EQ(kept->levels[0].data.size(), 8u);
    auto rgba = blp_decode_rgba(blp_file(s));
    EXPECT_EQ(rgba->levels[0].data, std::vector<uint8_t>(16, 255));

    s.alpha_type = 7;
    s.width = 5;
    s.height = 5;
    s.levels = {{1, 2, 3}};
    s.size_overrides = {{0, 0}};  // stated size 0: still read from the offset, zero-padded
    auto dxt5 = blp_decode_keep_blocks(blp_file(s));
    ASSERT_TRUE(dxt5);
    EXPECT_EQ(dxt5->format, BlpFormat::Dxt5);
    ASSERT_EQ(dxt5->levels[0].data.size(), 64u);
    EXPECT_EQ(dxt5->levels[0].data[2], 3);
    EXPECT_EQ(dxt5->levels[0].data[3], 0);
    EXPECT_EQ(blp_level_to_rgba(BlpFormat::Dxt5, 5, 5, dxt5->levels[0].data).size(), 100u);
    EXPECT_EQ(blp_level_to_rgba(BlpFormat::Rgba8, 1, 1, std::vector<uint8_t>{1, 2, 3, 4}),
              (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(blp_decode_level(9, 1, 1, std::vector<uint8_t>{1, 2}), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(blp_decode_level(1, 2, 2, std::vector<uint8_t>{0xFF, 0xFF}), std::vector<uint8_t>(16, 255));
}

TEST(Dxt, BlockModes) {
    // DXT1 with colour0 <= colour1: index 3 is transparent black, index 2 the average.
    const std::vector<uint8_t> dxt1 = {0x00, 0x00, 0xFF, 0xFF, 0b11100100, 0, 0, 0};
    auto px = dxt_decode(DxtFormat::Dxt1, dxt1, 4, 1);
    EXPECT_EQ((std::vector<uint8_t>(px.begin(), px.end())),
              (std::vector<uint8_t>{0, 0, 0, 255, 255, 255, 255, 255, 127, 127, 127, 255, 0, 0, 0, 0}));
    // DXT3 explicit alpha and DXT5 interpolated alpha.
    std::vector<uint8_t> dxt3(16, 0);
    dxt3[0] = 0xF3;
    EXPECT_EQ(dxt_decode(DxtFormat::Dxt3, dxt3, 2, 1)[3], 51);
    EXPECT_EQ(dxt_decode(DxtFormat::Dxt3, dxt3, 2, 1)[7], 255);
    std::vector<uint8_t> dxt5(16, 0);
    dxt5[0] = 200;
    dxt5[1] = 100;
    dxt5[2] = 0b010;  // pixel 0: index 2 = (6*200 + 100) / 7
    EXPECT_EQ(dxt_decode(DxtFormat::Dxt5, dxt5, 1, 1)[3], 185);
    dxt5[0] = 0;
    dxt5[1] = 100;
    dxt5[2] = 0b111;  // a0 <= a1: index 7 is 255
    EXPECT_EQ(dxt_decode(DxtFormat::Dxt5, dxt5, 1, 1)[3], 255);
}

}  // namespace
}  // namespace korvath::blp

namespace korvath::blp {
namespace {

TEST(BlpDecode, EveryPrefixOfEachCompression) {
    for (uint8_t compression : {1, 2, 3}) {
        BlpSpec s = raw(4, 4, 1, 2);
        s.compression = compression;
        s.alpha_type = 7;
        s.levels[1].resize(8);
        const auto file = blp_file(s);
        for (size_t n = 0; n <= file.size(); ++n) {
            auto r = blp_decode_rgba(std::span<const uint8_t>(file.data(), n));
            if (!r) {
                EXPECT_TRUE(r.error().is(kBlpError)) << n;
            }
        }
    }
}

}  // namespace
}  // namespace korvath::blp
