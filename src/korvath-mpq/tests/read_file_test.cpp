#include <gtest/gtest.h>

#include "file/entry.hpp"
#include "korvath/mpq/archive.hpp"
#include "korvath/mpq/file.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"
#include "mpq_test_util.hpp"

namespace korvath::mpq {
namespace {

using testing::MpqBuilder;
using testing::MpqStorage;
using testing::MpqTestFile;
using testing::TempDir;
using namespace test;

TEST(MpqReadFile, EveryStorageRoundTrips) {
    TempDir tmp;
    // Sector size 512 (shift 0): several sectors with a short last one.
    auto big = mpq_sample_data(512 * 5 + 77);
    MpqBuilder b;
    b.sector_shift(0).listfile(true);
    b.add("whole.bin", big, MpqStorage::Whole);
    b.add("raw.bin", big, MpqStorage::SectoredRaw);
    b.add("zlib.bin", big, MpqStorage::SectoredZlib);
    b.add("empty-whole", std::vector<uint8_t>{}, MpqStorage::Whole);
    b.add("empty-sectored", std::vector<uint8_t>{}, MpqStorage::SectoredZlib);
    auto a = open_bytes(tmp, b.build());
    ASSERT_TRUE(a) << fmt::format("{:#}", a.error());
    for (auto name : {"whole.bin", "raw.bin", "zlib.bin"}) {
        auto data = mpq_read_file(**a, name);
        ASSERT_TRUE(data) << name << ": " << fmt::format("{:#}", data.error());
        EXPECT_EQ(*data, big) << name;
        EXPECT_EQ(mpq_file_size(**a, name), big.size());
    }
    EXPECT_TRUE(mpq_read_file(**a, "empty-whole").value().empty());
    EXPECT_TRUE(mpq_read_file(**a, "empty-sectored").value().empty());
    auto list = mpq_read_file(**a, "(listfile)");
    ASSERT_TRUE(list);
    EXPECT_EQ(std::string(list->begin(), list->end()),
              "whole.bin\r\nraw.bin\r\nzlib.bin\r\nempty-whole\r\nempty-sectored\r\n");
}

TEST(MpqReadFile, EntriesReadByIndexAsByPath) {
    // The builder gives block i to the i-th file added.
    TempDir tmp;
    const std::vector<std::vector<uint8_t>> data = {mpq_sample_data(700), mpq_sample_data(1500, 2),
                                                    mpq_sample_data(90, 3)};
    MpqBuilder b;
    b.sector_shift(0);
    b.add("whole.bin", data[0], MpqStorage::Whole);
    b.add("raw.bin", data[1], MpqStorage::SectoredRaw);
    b.add("zlib.bin", data[2], MpqStorage::SectoredZlib);
    b.delete_marker("gone.bin");
    auto a = open_bytes(tmp, b.build());
    ASSERT_TRUE(a) << fmt::format("{:#}", a.error());
    ASSERT_EQ((*a)->blocks.size(), 4u);
    for (size_t i = 0; i < data.size(); ++i) {
        auto whole = detail::read_entry(**a, &(*a)->blocks[i], "entry");
        ASSERT_TRUE(whole) << i << ": " << fmt::format("{:#}", whole.error());
        EXPECT_EQ(*whole, data[i]) << i;
        auto file = detail::open_entry(**a, &(*a)->blocks[i], "entry");
        ASSERT_TRUE(file) << i;
        std::vector<uint8_t> streamed(data[i].size() + 1);
        size_t got = 0;
        while (auto n = mpq_file_read(*file, std::span(streamed).subspan(got))) {
            if (*n == 0) break;
            got += *n;
        }
        streamed.resize(got);
        EXPECT_EQ(streamed, data[i]) << i;
    }
    for (const MpqBlockEntry* none : {&(*a)->blocks[3], static_cast<const MpqBlockEntry*>(nullptr)}) {
        auto r = detail::read_entry(**a, none, "entry");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().message(), "file not in archive: entry");
    }
}

// A one-sector zlib or raw file whose recorded size is then changed to `size`.
std::vector<uint8_t> resized(MpqStorage storage, uint32_t size) {
    MpqBuilder b;
    b.add("f.bin", mpq_sample_data(1000), storage);
    b.edit_block_table([size](auto& blocks) { blocks[0].file_size = size; });
    return b.build();
}

TEST(MpqReadFile, SectorsAreCutToTheirExpectedLength) {
    TempDir tmp;
    auto want = mpq_sample_data(1000);
    want.resize(900);
    for (auto storage : {MpqStorage::SectoredZlib, MpqStorage::SectoredRaw}) {
        auto a = open_bytes(tmp, resized(storage, 900));
        ASSERT_TRUE(a);
        EXPECT_EQ(mpq_read_file(**a, "f.bin").value(), want);
    }
}

// The archive's bytes with the first file's sector offset table (right after the header)
// changed.
std::vector<uint8_t> with_offsets(std::vector<uint8_t> b, std::vector<std::pair<int, uint32_t>> edits) {
    for (auto [i, v] : edits) put_u32(b, 32 + 4 * i, v);
    return b;
}

TEST(MpqReadFile, RefusalsAndCorruptionHaveTheirTexts) {
    TempDir tmp;
    auto one = [](MpqTestFile f) { return MpqBuilder().add(std::move(f)).build(); };
    auto zfile = [](uint32_t extra = 0, std::optional<uint8_t> codec = {}) {
        return MpqTestFile{.name = "f.bin", .data = mpq_sample_data(1000), .extra_flags = extra,
                           .codec = codec};
    };
    auto raw_imploded = MpqTestFile{.name = "f.bin", .data = mpq_sample_data(1000),
                                    .storage = MpqStorage::SectoredRaw, .extra_flags = 0x100,
                                    .codec = {}};
    auto zlib_bytes = one(zfile());
    std::vector<ErrorCase> cases = {
        {"encrypted", one(zfile(0x10000)), MpqErrorCode::Unsupported,
         "unsupported (outside 1.12.1 envelope): encrypted file f.bin"},
        {"single unit", one(zfile(0x01000000)), MpqErrorCode::Unsupported,
         "unsupported (outside 1.12.1 envelope): single-unit file f.bin"},
        {"two codecs", one(zfile(0, 0x22)), MpqErrorCode::Unsupported,
         "unsupported (outside 1.12.1 envelope): f.bin: sector codec 0x22 not yet implemented"},
        {"bzip2", one(zfile(0, 0x10)), MpqErrorCode::Unsupported,
         "unsupported (outside 1.12.1 envelope): f.bin: sector codec 0x10 not yet implemented"},
        {"whole file past the end",
         MpqBuilder().add("f.bin", mpq_sample_data(100), MpqStorage::Whole)
             .edit_block_table([](auto& bl) { bl[0].file_size = 1u << 30; }).build(),
         MpqErrorCode::Corrupt, "corrupt archive: f.bin: stored size (1073741824) larger than the archive"},
        {"offset table past the end",
         MpqBuilder().add("f.bin", mpq_sample_data(100))
             .edit_block_table([](auto& bl) { bl[0].file_size = 0x7FFFFFFF; }).build(),
         MpqErrorCode::Corrupt,
         "corrupt archive: f.bin: sector offset table (524289 entries) larger than the archive"},
        {"reversed offsets", with_offsets(zlib_bytes, {{0, 100}, {1, 8}}), MpqErrorCode::Decompress,
         "decompress: f.bin: sector 0 offsets reversed"},
        {"empty sector", with_offsets(zlib_bytes, {{1, 8}}), MpqErrorCode::Corrupt,
         "corrupt archive: f.bin: sector 0 is empty"},
        {"sector past the end", with_offsets(zlib_bytes, {{1, 0x7FFFFFF0}}), MpqErrorCode::Corrupt,
         ""},
        {"zlib garbage", with_offsets(zlib_bytes, {}), MpqErrorCode::Decompress,
         "decompress: f.bin: zlib: "},
        {"zlib short", resized(MpqStorage::SectoredZlib, 1100), MpqErrorCode::Decompress,
         "decompress: f.bin: sector 0 inflates to 1000 bytes, not 1100"},
    };
    // Spoil the zlib stream header of the garbage case (codec byte at 40, stream at 41).
    cases[9].bytes[41] = 0xFF;
    for (auto& c : cases) {
        auto a = open_bytes(tmp, c.bytes);
        ASSERT_TRUE(a) << c.what;
        auto data = mpq_read_file(**a, "f.bin");
        ASSERT_FALSE(data) << c.what;
        EXPECT_TRUE(mpq_error_is(data.error(), c.code)) << c.what << ": " << data.error().message();
        // Texts are whole except the zlib one, whose tail is the decoder's.
        EXPECT_TRUE(data.error().message().starts_with(c.text)) << c.what << ": "
                                                                 << data.error().message();
    }

    // Imploded: raw sectors read; a compressed one is refused as codec 0x08.
    auto a = open_bytes(tmp, one(raw_imploded));
    ASSERT_TRUE(a);
    EXPECT_EQ(mpq_read_file(**a, "f.bin").value(), mpq_sample_data(1000));
    a = open_bytes(tmp, one(zfile(0x300)));  // with the compressed bit: zlib as usual
    EXPECT_EQ(mpq_read_file(**a, "f.bin").value(), mpq_sample_data(1000));
    a = open_bytes(tmp, one(zfile(0x100)));
    EXPECT_EQ(mpq_read_file(**a, "f.bin").error().message(),
              "unsupported (outside 1.12.1 envelope): f.bin: sector codec 0x08 not yet implemented");
}

TEST(MpqReadFile, ZlibOutputIsNotSizedByTheClaimedLength) {
    // A tiny sector claiming nearly 4 GiB of output must fail without reserving it.
    TempDir tmp;
    auto bytes = MpqBuilder().sector_shift(23).add("f.bin", mpq_sample_data(5000))
        .edit_block_table([](auto& bl) { bl[0].file_size = 0xFFFFFF00; }).build();
    auto a = open_bytes(tmp, bytes);
    ASSERT_TRUE(a);
    auto data = mpq_read_file(**a, "f.bin");
    ASSERT_FALSE(data);
    EXPECT_EQ(data.error().message(), "decompress: f.bin: sector 0 inflates to 5000 bytes, not 4294967040");
}

}  // namespace
}  // namespace korvath::mpq
