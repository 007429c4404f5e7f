#include <gtest/gtest.h>

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/wdt/wdt_writer.hpp"
#include "korvath/wdt/wdt.hpp"

namespace korvath::wdt {
namespace {

using testing::ByteWriter;
using testing::chunk;
using testing::join_chunks;

std::vector<uint8_t> modf_record() {
    ByteWriter m;
    m.u32(0).u32(0).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).zeros(26).u16(7).u16(8).u16(0);
    return m.take();
}

TEST(WdtParse, TilePresenceFromMain) {
    auto empty = wdt_parse(testing::wdt_file({}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->tiles.none());
    EXPECT_FALSE(empty->wmo_only);
    EXPECT_FALSE(empty->global_wmo);

    auto main = testing::wdt_main({{31, 30}});
    main[8 * 5] = 0x03;
    main[8 * 6 + 1] = 0x01;  // flags 0x100: not present
    auto m = wdt_parse(chunk("MAIN", main));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->has_tile(31, 30));
    EXPECT_TRUE(m->tiles[5]);
    EXPECT_FALSE(m->tiles[6]);
    EXPECT_EQ(m->tiles.count(), 2u);
}

TEST(WdtParse, MainIsAlwaysReadWhole) {
    // The size field says 16: 32768 bytes are still read and the walk goes on behind them.
    auto file = join_chunks({chunk("MAIN", testing::wdt_main({{0, 1}}), 16), chunk("MPHD", std::vector<uint8_t>{1, 0, 0, 0})});
    auto m = wdt_parse(file);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->tiles[1]);
    EXPECT_TRUE(m->wmo_only);
}

TEST(WdtParse, GlobalWorldModel) {
    auto mphd = chunk("MPHD", std::vector<uint8_t>{1, 0, 0, 0});
    auto mwmo = chunk("MWMO", std::vector<uint8_t>{'a', '.', 'w', 'm', 'o', 0});
    auto modf = chunk("MODF", modf_record());
    auto main = chunk("MAIN", testing::wdt_main({}));
    auto m = wdt_parse(join_chunks({mphd, mwmo, main, modf}));
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->global_wmo);
    EXPECT_EQ(m->global_wmo->name, "a.wmo");
    EXPECT_EQ(m->global_wmo->rotation[2], 6);
    EXPECT_EQ(m->global_wmo->doodad_set, 7);
    EXPECT_EQ(m->global_wmo->name_set, 8);

    EXPECT_FALSE(wdt_parse(join_chunks({mphd, mwmo, main}))->global_wmo);
    EXPECT_FALSE(wdt_parse(join_chunks({mwmo, main, modf}))->global_wmo);  // not wmo-only
    // An empty path leaves the previous one; with no other MWMO there is none.
    auto empty_path = chunk("MWMO", std::vector<uint8_t>{0, 'x'});
    EXPECT_FALSE(wdt_parse(join_chunks({mphd, empty_path, main, modf}))->global_wmo);
    EXPECT_EQ(wdt_parse(join_chunks({mphd, mwmo, empty_path, main, modf}))->global_wmo->name, "a.wmo");
    // An MPHD of 2 bytes is skipped.
    EXPECT_FALSE(wdt_parse(join_chunks({chunk("MPHD", std::vector<uint8_t>{1, 0}), main}))->wmo_only);
}

TEST(WdtParse, BadInput) {
    auto main = chunk("MAIN", testing::wdt_main({}));
    auto mver = chunk("MVER", std::vector<uint8_t>{18, 0, 0, 0});
    auto cut = [](std::vector<uint8_t> v, size_t drop) {
        v.resize(v.size() - drop);
        return v;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
        WdtErrorCode code;
    };
    const Case cases[] = {
        {"3 bytes into a header", join_chunks({main, std::vector<uint8_t>{'R', 'E', 'V'}}), "truncated WDT chunk header",
         WdtErrorCode::UnexpectedEof},
        {"short MPHD data", join_chunks({main, cut(chunk("MPHD", std::vector<uint8_t>(8, 0)), 2)}),
         "WDT chunk runs past the end of the stream", WdtErrorCode::UnexpectedEof},
        {"short MODF data", join_chunks({main, chunk("MODF", std::vector<uint8_t>(10, 0), 64)}),
         "WDT chunk runs past the end of the stream", WdtErrorCode::UnexpectedEof},
        {"short MAIN", cut(main, 1), "failed to fill whole buffer", WdtErrorCode::UnexpectedEof},
        {"no MAIN", mver, "WDT missing MAIN chunk", WdtErrorCode::InvalidData},
        {"skip past the end", join_chunks({chunk("MVER", {}, 0xFFFFFFFF), main}), "WDT missing MAIN chunk",
         WdtErrorCode::InvalidData},
        {"empty", {}, "WDT missing MAIN chunk", WdtErrorCode::InvalidData},
    };
    for (const auto& c : cases) {
        auto r = wdt_parse(c.bytes);
        ASSERT_FALSE(r) << c.what;
        EXPECT_EQ(fmt::format("{}", r.error()), c.message) << c.what;
        EXPECT_TRUE(r.error().is(ErrorKind{kWdtError, static_cast<int>(c.code)})) << c.what;
    }
    EXPECT_TRUE(wdt_parse(join_chunks({mver, main})));  // ends exactly after a chunk
}

}  // namespace
}  // namespace korvath::wdt
