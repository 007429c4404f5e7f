#include <gtest/gtest.h>

#include "korvath/mpq/archive.hpp"
#include "korvath/mpq/crypto.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"
#include "mpq_test_util.hpp"

namespace korvath::mpq {
namespace {

using testing::MpqBuilder;
using testing::TempDir;
using namespace test;

TEST(MpqCrypto, HashesMatchTheArchiveTableKeys) {
    // The table keys are themselves the file-key hash (group 3) of the tables' names.
    EXPECT_EQ(mpq_hash_string("(hash table)", MpqHashType{3}), kHashTableKey);
    EXPECT_EQ(mpq_hash_string("(block table)", MpqHashType{3}), kBlockTableKey);
    for (auto t : {MpqHashType::Offset, MpqHashType::NameA, MpqHashType::NameB})
        EXPECT_EQ(mpq_hash_string("", t), 0x7FED7FEDu);
    EXPECT_EQ(mpq_hash_string("a/b.txt", MpqHashType::NameA),
              mpq_hash_string("A\\B.TXT", MpqHashType::NameA));
    for (std::string_view path : {"", "(listfile)", "World\\Maps\\x_1_2.adt", "\xC3\xA9t\xE9"}) {
        auto h = mpq_hash_name(path);
        EXPECT_EQ(h.offset, mpq_hash_string(path, MpqHashType::Offset)) << path;
        EXPECT_EQ(h.name_a, mpq_hash_string(path, MpqHashType::NameA)) << path;
        EXPECT_EQ(h.name_b, mpq_hash_string(path, MpqHashType::NameB)) << path;
    }
}

TEST(MpqArchiveOpen, HeaderAtZeroAndBehindUserData) {
    TempDir tmp;
    for (bool user_data : {false, true}) {
        MpqBuilder b;
        if (user_data) b.user_data_header(0x200);
        b.add("Data\\one.txt", "first file");
        auto a = open_bytes(tmp, b.build());
        ASSERT_TRUE(a) << fmt::format("{:#}", a.error());
        EXPECT_EQ((*a)->archive_offset, user_data ? 0x200u : 0u);
        EXPECT_EQ((*a)->sector_size, 4096u);
        auto data = mpq_read_file(**a, "data/ONE.txt");
        ASSERT_TRUE(data) << fmt::format("{:#}", data.error());
        EXPECT_EQ(*data, bytes_of("first file"));
    }
}

TEST(MpqArchiveOpen, ShiftTwentyThreeGivesFourGiBSectors) {
    TempDir tmp;
    auto a = open_bytes(tmp, MpqBuilder().sector_shift(23).add("x", "payload").build());
    ASSERT_TRUE(a);
    EXPECT_EQ((*a)->sector_size, uint64_t{1} << 32);
    EXPECT_EQ(mpq_read_file(**a, "x").value(), bytes_of("payload"));
}

TEST(MpqArchiveOpen, RefusesWhatIsNotAnArchiveOrDoesNotFit) {
    TempDir tmp;
    auto good = MpqBuilder().add("x", "payload").build();
    std::vector<uint8_t> misaligned(600, 0);
    std::copy(good.begin(), good.begin() + 4, misaligned.begin() + 100);
    std::vector<ErrorCase> cases = {
        {"three bytes", {'M', 'P', 'Q'}, MpqErrorCode::NotMpq,
         "not an MPQ archive (no header signature found)"},
        {"signature off the 512 grid", misaligned, MpqErrorCode::NotMpq,
         "not an MPQ archive (no header signature found)"},
        {"shift 24", MpqBuilder().sector_shift(24).add("x", "p").build(), MpqErrorCode::Corrupt,
         "corrupt archive: block size shift 24 exceeds the sanity cap"},
        {"hash table too long", MpqBuilder().add("x", "p").patch_header_u32(24, 0x10000000).build(),
         MpqErrorCode::Corrupt, ""},
        {"block table too long",
         MpqBuilder().add("x", "p").patch_header_u32(28, 0xFFFFFFFF).build(),
         MpqErrorCode::Corrupt, ""},
        {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 20),
         MpqErrorCode::Io, ""},
    };
    for (auto& c : cases) {
        auto a = open_bytes(tmp, c.bytes);
        ASSERT_FALSE(a) << c.what;
        EXPECT_TRUE(mpq_error_is(a.error(), c.code)) << c.what << ": " << a.error().message();
        if (!c.text.empty()) {
            EXPECT_EQ(a.error().message(), c.text) << c.what;
        }
    }
    auto a = open_bytes(tmp, MpqBuilder().add("x", "p").patch_header_u32(28, 0xFFFFFFFF).build());
    EXPECT_TRUE(a.error().message().starts_with(
        "corrupt archive: block table: header claims 4294967295 entries, only room for "));
}

TEST(MpqArchiveOpen, EmptyHashTableFindsNothing) {
    TempDir tmp;
    auto a = open_bytes(tmp, MpqBuilder().hash_slots(0).add("x", "p").build());
    ASSERT_TRUE(a);
    EXPECT_FALSE(mpq_contains(**a, "x"));
    EXPECT_FALSE(mpq_file_size(**a, "x"));
}

TEST(MpqArchiveOpen, MissingFileIsAnIoError) {
    auto a = mpq_archive_open("/nonexistent/korvath/none.mpq");
    ASSERT_FALSE(a);
    EXPECT_TRUE(mpq_error_is(a.error(), MpqErrorCode::Io));
    EXPECT_TRUE(a.error().message().starts_with("io: "));
}

}  // namespace
}  // namespace korvath::mpq
