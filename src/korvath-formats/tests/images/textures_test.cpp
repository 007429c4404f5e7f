#include "korvath/formats/images/textures.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/blp/blp_writer.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

std::vector<uint8_t> two_level_dxt() {
    testing::BlpSpec spec;
    spec.compression = 2;
    spec.alpha_type = 0;
    spec.alpha_depth = 0;
    spec.has_mips = 1;
    spec.width = 8;
    spec.height = 4;
    spec.levels = {std::vector<uint8_t>(16, 0), std::vector<uint8_t>(8, 0)};
    return testing::blp_file(spec);
}

TEST(TextureLookups, MipChainsAndTheirErrors) {
    ScopedOverrideTable overrides;
    auto native = blp_decode_mips_native(two_level_dxt());
    ASSERT_TRUE(native) << fmt::format("{:#}", native.error());
    EXPECT_NE(native->format, 0);
    EXPECT_EQ(native->width, 8u);
    const auto rgba = mip_chain_to_rgba(*native);
    EXPECT_EQ(rgba.format, 0);
    ASSERT_FALSE(rgba.levels.empty());
    EXPECT_EQ(rgba.levels[0].size(), 8u * 4 * 4);
    MipChain sizes{{}, 64, 16, 0};
    EXPECT_EQ(mip_level_size(sizes, 5), (std::pair<uint32_t, uint32_t>{2, 1}));

    auto bad = blp_level0_rgba(std::vector<uint8_t>(4, 0));
    ASSERT_FALSE(bad);
    EXPECT_EQ(fmt::format("{}", bad.error()), "decoding BLP: not a BLP2 file (bad magic)");

    test::GameDataFixture fx({{"Textures\\Tile.blp", two_level_dxt()}});
    auto read = texture_read_mips_rgba(fx.data, "Textures/Tile.blp");
    ASSERT_TRUE(read) << fmt::format("{:#}", read.error());
    auto missing = texture_read_mips_rgba(fx.data, "Textures/None.blp");
    ASSERT_FALSE(missing);
    EXPECT_EQ(fmt::format("{}", missing.error()), "reading texture 'Textures\\None.blp'");
}


}  // namespace
}  // namespace korvath::formats
