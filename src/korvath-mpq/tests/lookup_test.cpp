#include <gtest/gtest.h>

#include "korvath/mpq/archive.hpp"
#include "korvath/mpq/file.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"
#include "mpq_test_util.hpp"

namespace korvath::mpq {
namespace {

using testing::MpqBuilder;
using testing::MpqHashSlot;
using testing::mpq_test_hash;
using testing::TempDir;
using namespace test;

constexpr uint32_t kSlots = 16;

uint32_t start_slot(std::string_view name) { return mpq_test_hash(name, 0) & (kSlots - 1); }

// Moves the entry of `name` one slot on and puts `blocker` where it was.
MpqBuilder moved_entry(std::string_view name, uint32_t blocker) {
    MpqBuilder b;
    b.hash_slots(kSlots).add("Sound\\a.wav", "wave");
    std::string n(name);
    b.edit_hash_table([n, blocker](std::vector<MpqHashSlot>& slots) {
        uint32_t s = start_slot(n);
        slots[(s + 1) % kSlots] = slots[s];
        slots[s] = MpqHashSlot{};
        slots[s].block_index = blocker;
    });
    return b;
}

TEST(MpqLookup, DeletedSlotsAreSkippedAndEmptySlotsEndTheProbe) {
    TempDir tmp;
    auto past_deleted = open_bytes(tmp, moved_entry("Sound\\a.wav", kHashSlotDeleted).build(), "d.mpq");
    ASSERT_TRUE(past_deleted);
    EXPECT_TRUE(mpq_contains(**past_deleted, "sound/A.WAV"));
    EXPECT_EQ(mpq_read_file(**past_deleted, "Sound\\a.wav").value(), bytes_of("wave"));

    auto past_empty = open_bytes(tmp, moved_entry("Sound\\a.wav", kHashSlotEmpty).build(), "e.mpq");
    ASSERT_TRUE(past_empty);
    EXPECT_FALSE(mpq_contains(**past_empty, "Sound\\a.wav"));
}

TEST(MpqLookup, FirstMatchInProbeOrderWinsWhateverItsLocale) {
    TempDir tmp;
    MpqBuilder b;
    b.hash_slots(kSlots);
    b.add(testing::MpqTestFile{.name = "x.txt", .data = bytes_of("first"), .codec = {}, .locale = 0x407});
    b.add(testing::MpqTestFile{.name = "x.txt", .data = bytes_of("second!"), .codec = {}, .locale = 0});
    auto a = open_bytes(tmp, b.build());
    ASSERT_TRUE(a);
    EXPECT_EQ(mpq_file_size(**a, "x.txt"), 5u);
    EXPECT_EQ(mpq_read_file(**a, "x.txt").value(), bytes_of("first"));
}

TEST(MpqLookup, AMatchWithABadBlockIndexEndsTheProbe) {
    TempDir tmp;
    MpqBuilder b;
    b.hash_slots(kSlots).add("x.txt", "first").add("x.txt", "second");
    b.edit_hash_table([](std::vector<MpqHashSlot>& slots) {
        for (auto& s : slots)
            if (s.block_index == 0) s.block_index = 7;  // past the two blocks
    });
    auto a = open_bytes(tmp, b.build());
    ASSERT_TRUE(a);
    EXPECT_FALSE(mpq_contains(**a, "x.txt"));
    EXPECT_FALSE(mpq_file_size(**a, "x.txt"));
}

TEST(MpqLookup, DeleteMarkerIsContainedButNotReadable) {
    TempDir tmp;
    auto a = open_bytes(tmp, MpqBuilder().add("kept.txt", "k").delete_marker("gone.txt").build());
    ASSERT_TRUE(a);
    EXPECT_TRUE(mpq_contains(**a, "gone.txt"));
    EXPECT_TRUE(mpq_is_delete_marker(**a, "GONE.TXT"));
    EXPECT_FALSE(mpq_is_delete_marker(**a, "kept.txt"));
    EXPECT_FALSE(mpq_is_delete_marker(**a, "absent.txt"));
    auto f = mpq_read_file(**a, "gone.txt");
    ASSERT_FALSE(f);
    EXPECT_TRUE(mpq_error_is(f.error(), MpqErrorCode::NotFound));
    EXPECT_EQ(f.error().message(), "file not in archive: gone.txt");
}

TEST(MpqLookup, EntryWithoutTheExistsBitIsNotFoundButContained) {
    TempDir tmp;
    MpqBuilder b;
    b.add("x.txt", "x").edit_block_table([](auto& blocks) { blocks[0].flags &= ~0x80000000u; });
    auto a = open_bytes(tmp, b.build());
    ASSERT_TRUE(a);
    EXPECT_TRUE(mpq_contains(**a, "x.txt"));
    auto f = mpq_open_file(**a, "x.txt");
    ASSERT_FALSE(f);
    EXPECT_TRUE(mpq_error_is(f.error(), MpqErrorCode::NotFound));
}

}  // namespace
}  // namespace korvath::mpq
