#include <gtest/gtest.h>

#include "korvath/mpq/file.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"
#include "mpq_test_util.hpp"

namespace korvath::mpq {
namespace {

using testing::MpqBuilder;
using testing::MpqStorage;
using testing::TempDir;
using namespace test;

TEST(MpqStream, ReadsAcrossSectorsAndSeeks) {
    TempDir tmp;
    auto big = mpq_sample_data(512 * 3 + 10);
    auto a = open_bytes(tmp, MpqBuilder().sector_shift(0).add("z", big).add("w", big, MpqStorage::Whole).build());
    ASSERT_TRUE(a);
    for (auto name : {"z", "w"}) {
        auto f = mpq_open_file(**a, name);
        ASSERT_TRUE(f) << name;
        std::vector<uint8_t> got, buf(300);
        for (;;) {
            auto n = mpq_file_read(*f, buf);
            ASSERT_TRUE(n);
            if (*n == 0) break;
            got.insert(got.end(), buf.begin(), buf.begin() + static_cast<ptrdiff_t>(*n));
        }
        EXPECT_EQ(got, big) << name;
        EXPECT_EQ(mpq_file_seek(*f, MpqSeekFrom::End, -1).value(), big.size() - 1);
        EXPECT_EQ(mpq_file_read(*f, buf).value(), 1u);
        EXPECT_EQ(buf[0], big.back());
        EXPECT_EQ(mpq_file_seek(*f, MpqSeekFrom::Start, 600).value(), 600u);
        EXPECT_EQ(mpq_file_seek(*f, MpqSeekFrom::Current, -100).value(), 500u);
        // A sectored read stops at the end of its sector; a whole file fills the buffer.
        const size_t n = mpq_file_read(*f, buf).value();
        EXPECT_EQ(n, name == std::string("z") ? 12u : 300u);
        EXPECT_TRUE(std::equal(buf.begin(), buf.begin() + static_cast<ptrdiff_t>(n), big.begin() + 500));
    }
}

TEST(MpqStream, SeekEdges) {
    TempDir tmp;
    auto a = open_bytes(tmp, MpqBuilder().add("ten", "0123456789").build());
    auto f = mpq_open_file(**a, "ten");
    ASSERT_TRUE(f);
    EXPECT_EQ(mpq_file_seek(*f, MpqSeekFrom::End, -1).value(), 9u);
    EXPECT_EQ(mpq_file_seek(*f, MpqSeekFrom::Start, 20).value(), 20u);
    std::vector<uint8_t> buf(4);
    EXPECT_EQ(mpq_file_read(*f, buf).value(), 0u);
    auto bad = mpq_file_seek(*f, MpqSeekFrom::Current, -21);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message(), "ten: seek before the start");
    EXPECT_EQ(f->position(), 20u);
}

TEST(MpqStream, FailedSectorLeavesThePositionAlone) {
    TempDir tmp;
    auto bytes = MpqBuilder().sector_shift(0).add("z", mpq_sample_data(1024)).build();
    put_u32(bytes, 32 + 4, 100);  // sector 0 ends before it starts... after entry 0 = 12
    put_u32(bytes, 32, 200);
    auto a = open_bytes(tmp, bytes);
    auto f = mpq_open_file(**a, "z");
    ASSERT_TRUE(f);
    std::vector<uint8_t> buf(16);
    auto n = mpq_file_read(*f, buf);
    ASSERT_FALSE(n);
    EXPECT_EQ(n.error().message(), "decompress: z: sector 0 offsets reversed");
    EXPECT_EQ(f->position(), 0u);
}

}  // namespace
}  // namespace korvath::mpq
