#include <gtest/gtest.h>

#include <bit>

#include "korvath/dbc/table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "korvath/testing/dbc/wdbc_table.hpp"

namespace korvath::dbc {
namespace {

using K = DbcFieldKind;
using testing::WdbcBuilder;
using testing::parse_wdbc;
using testing::wdbc_schema_of;

TEST(DbcTable, RowsReadBackWithKindsLabelsAndStrings) {
    WdbcBuilder b(7);
    b.row({7u, "Elwynn", 2.5f, -3, "a", "b", 9u}).row({8u, "", -0.5f, 4, "c", "d", 10u});
    DbcSchema s{"Area", {}};
    dbc_schema_push_column(s, {"ID", 1, K::U32});
    dbc_schema_push_column(s, {"Name", 1, K::Str});
    dbc_schema_push_column(s, {"Scale", 1, K::F32});
    dbc_schema_push_column(s, {"Delta", 1, K::I32});
    dbc_schema_push_column(s, {"AreaID", 2, K::Str});
    dbc_schema_push_column(s, {"Gone", 0, K::U32});
    dbc_schema_push_column(s, {"Tail", 1, K::U32});
    for (bool owned : {false, true}) {
        auto bytes = b.build();
        auto t = owned ? dbc_parse_table(std::move(bytes), s, "Area") : dbc_parse_table(bytes, s, "Area");
        ASSERT_TRUE(t) << fmt::format("{:#}", t.error());
        EXPECT_EQ(t->field_labels(),
                  (std::vector<std::string>{"ID", "Name", "Scale", "Delta", "AreaID[0]", "AreaID[1]", "Tail"}));
        ASSERT_EQ(t->record_count(), 2u);
        auto r0 = t->record(0);
        EXPECT_EQ(r0.u32(0), 7u);
        EXPECT_EQ(r0.f32(2), 2.5f);
        EXPECT_EQ(r0.i32(3), -3);
        EXPECT_EQ(r0.u32(6), 9u);
        EXPECT_EQ(r0[1].kind, K::Str);
        // A read of the wrong kind, or past the record, is absent.
        EXPECT_FALSE(r0.u32(1));
        EXPECT_FALSE(r0.u32(2));
        EXPECT_FALSE(r0.f32(0));
        EXPECT_FALSE(r0.u32(7));
        EXPECT_EQ(dbc_record_string(*t, r0, 1), "Elwynn");
        EXPECT_EQ(dbc_record_localized_string(*t, r0, 4, 1), "b");
        auto r1 = t->record(1);
        EXPECT_EQ(dbc_record_string(*t, r1, 1), std::nullopt);            // empty text
        EXPECT_EQ(dbc_record_localized_string(*t, r1, 1, 0), "");         // kept as ""
        EXPECT_EQ(dbc_record_string(*t, r1, 0), std::nullopt);            // not a Str field
        EXPECT_EQ(dbc_record_localized_string(*t, r1, 1, 6), std::nullopt);  // past the record
        size_t n = 0;
        for (auto rec : *t) n += rec.index() + 1;
        EXPECT_EQ(n, 3u);
    }
}

TEST(DbcTable, ShortRecordSizeReadsIntoTheNextRecord) {
    WdbcBuilder b(3);
    b.record_size(8).row({1u, 2u}).row({3u, 4u}).row({5u, 6u});
    auto t = parse_wdbc(b, wdbc_schema_of({K::U32, K::U32, K::U32}), "Short");
    ASSERT_TRUE(t) << fmt::format("{:#}", t.error());
    EXPECT_EQ(t->record(0).u32(2), 3u);
    EXPECT_EQ(t->record(1).u32(2), 5u);
    EXPECT_EQ(t->record(2).u32(2), 0u);  // past the record area
}

TEST(DbcTable, AWordAtTheAreaEndKeepsOnlyTheBytesInside) {
    // Record size 6 under two fields: record 1's field 1 has two bytes in the area and two past
    // it, which read as 0 (not the string block's bytes behind the area).
    WdbcBuilder b(2);
    b.row({0x11111111u, 0x22222222u}).row({0x33333333u, 0x44444444u});
    auto bytes = b.build();
    bytes[12] = 6;  // record size
    auto t = dbc_parse_table(bytes, wdbc_schema_of({K::U32, K::F32}), "Odd");
    ASSERT_TRUE(t) << fmt::format("{:#}", t.error());
    const uint32_t want[2][2] = {{0x11111111u, 0x22222222u}, {0x33332222u, 0x3333u}};
    for (size_t r = 0; r < 2; ++r) {
        const DbcRowView view = t->row_view(r);
        const DbcRecord rec = t->record(r);
        ASSERT_EQ(view.size(), 2u);
        for (size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(view[k].value, want[r][k]) << r << "," << k;
            EXPECT_EQ(rec[k].value, want[r][k]) << r << "," << k;
        }
        EXPECT_EQ(view.u32(0), want[r][0]);
        EXPECT_FALSE(view.u32(1));  // a float field
        EXPECT_EQ(view.f32(1), std::bit_cast<float>(want[r][1]));
        EXPECT_FALSE(view.field(2));
    }
}

TEST(DbcTable, HeaderAndRecordErrorsNameTheTable) {
    WdbcBuilder good(2);
    good.row({1u, 2u});
    auto fine = good.build();
    std::vector<uint8_t> nineteen(fine.begin(), fine.begin() + 19);
    auto other_magic = fine;
    other_magic[0] = 'X';
    auto one_short = fine;
    one_short.pop_back();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        DbcErrorCode code;
        std::string text;
    };
    std::vector<Case> cases = {
        {"19 bytes", nineteen, DbcErrorCode::BadMagic, "parsing T header: not a WDBC file (bad magic)"},
        {"other magic", other_magic, DbcErrorCode::BadMagic, "parsing T header: not a WDBC file (bad magic)"},
        {"one byte short", one_short, DbcErrorCode::Truncated,
         "parsing T header: truncated DBC: records + string block"},
        {"absurd counts", WdbcBuilder(2).header_record_count(0xFFFFFFFF).record_size(0xFFFFFFFF).build(),
         DbcErrorCode::Truncated, "parsing T header: truncated DBC: records + string block"},
        {"field count", WdbcBuilder(2).header_field_count(3).build(), DbcErrorCode::FieldCountMismatch,
         "applying T schema (field-count mismatch?): schema has 2 fields but file has 3"},
        {"record size 0", WdbcBuilder(2).header_record_count(3).record_size(0).build(),
         DbcErrorCode::Truncated, "parsing T records: truncated DBC: records claimed at record_size 0"},
    };
    for (auto& c : cases) {
        auto t = dbc_parse_table(c.bytes, wdbc_schema_of({K::U32, K::U32}, "T"), "T");
        ASSERT_FALSE(t) << c.what;
        EXPECT_TRUE(dbc_error_is(t.error(), c.code)) << c.what;
        EXPECT_EQ(fmt::format("{:#}", t.error()), c.text) << c.what;
    }
    auto extra = fine;
    extra.insert(extra.end(), {1, 2, 3});
    EXPECT_TRUE(dbc_parse_table(extra, wdbc_schema_of({K::U32, K::U32}), "T"));
    auto empty = parse_wdbc(WdbcBuilder(2).record_size(1234), wdbc_schema_of({K::U32, K::U32}), "T");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->record_count(), 0u);
    EXPECT_EQ(empty->string_block().size(), 1u);
}

TEST(DbcTable, BuildStepChecksTheRegionItself) {
    // A header made by hand (not through dbc_read_header) is checked again by the build.
    std::vector<uint8_t> rest(10);
    DbcHeader h{.record_count = 2, .field_count = 1, .record_size = 4, .string_block_size = 4,
                .rest = rest, .schema = std::nullopt};
    EXPECT_EQ(dbc_build_table(h).error().message(), "truncated DBC: no schema");
    h.schema = wdbc_schema_of({K::U32});
    h.record_count = 3;
    EXPECT_EQ(dbc_build_table(h).error().message(), "truncated DBC: records");
    h.record_count = 2;
    EXPECT_EQ(dbc_build_table(h).error().message(), "truncated DBC: string block");
}

TEST(DbcTable, StringLookupEdges) {
    WdbcBuilder b(1);
    uint32_t good = b.string("ok");
    uint32_t bad_utf8 = b.raw_string_bytes(std::string_view("a\xFF" "b\xE2\x82" "\0", 6));
    uint32_t unterminated = b.raw_string_bytes("tail");
    b.row({good});
    auto t = parse_wdbc(b, wdbc_schema_of({K::Str}), "S");
    ASSERT_TRUE(t);
    const auto len = static_cast<uint32_t>(t->string_block().size());
    EXPECT_EQ(dbc_string_at(*t, good).value(), "ok");
    EXPECT_EQ(dbc_string_at(*t, bad_utf8).value(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(dbc_string_at(*t, unterminated).value(), "tail");
    EXPECT_EQ(dbc_string_at(*t, len).value(), "");
    auto past = dbc_string_at(*t, len + 1);
    ASSERT_FALSE(past);
    EXPECT_TRUE(dbc_error_is(past.error(), DbcErrorCode::StringRefOutOfBounds));
    EXPECT_EQ(past.error().message(), fmt::format("string ref {} out of bounds", len + 1));
}

TEST(DbcTable, AnEmptyStringBlockReadsOnlyOffsetZero) {
    // No records and no string bytes, from a file and from rows: offset 0 is the empty text,
    // any other offset is out of bounds.
    const auto parsed =
        parse_wdbc(WdbcBuilder(1).header_string_size(0), wdbc_schema_of({K::Str}), "E");
    ASSERT_TRUE(parsed) << fmt::format("{:#}", parsed.error());
    ASSERT_TRUE(parsed->string_block().empty());
    const auto in_memory = DbcTable::from_rows({}, {}, {});
    for (const DbcTable* t : {&*parsed, &in_memory}) {
        EXPECT_EQ(t->text_at(0), "");
        EXPECT_FALSE(t->text_at(1));
        EXPECT_EQ(dbc_string_at(*t, 0).value(), "");
        auto past = dbc_string_at(*t, 1);
        ASSERT_FALSE(past);
        EXPECT_EQ(past.error().message(), "string ref 1 out of bounds");
    }
}

TEST(DbcTable, BulkIntegerReadsMatchFieldReads) {
    // Mixed kinds under a short record size (the last record runs past the area, its last word
    // half inside), and in-memory rows of their own lengths and kinds: every range read in one
    // pass gives what the single reads give, 0 for another kind or past the row.
    WdbcBuilder b(4);
    b.row({1u, 2.5f, -3, 4u}).row({5u, 6.5f, 7, 8u}).row({9u, 0.5f, 11, 12u});
    auto bytes = b.build();
    bytes[12] = 14;  // record size
    const auto parsed = dbc_parse_table(bytes, wdbc_schema_of({K::U32, K::F32, K::I32, K::U32}), "Bulk");
    ASSERT_TRUE(parsed) << fmt::format("{:#}", parsed.error());
    const auto in_memory = DbcTable::from_rows(
        {}, {{{K::U32, 1}, {K::F32, 2}, {K::I32, 3}}, {{K::Str, 4}}, {}}, {0});
    for (const DbcTable* t : {&*parsed, &in_memory}) {
        for (size_t r = 0; r < t->record_count(); ++r) {
            const DbcRowView view = t->row_view(r);
            for (auto [from, to] : {std::pair<size_t, size_t>{0, 6}, {1, 3}, {2, 2}, {3, 5}}) {
                std::vector<uint32_t> got(to - from, 0xEEEEEEEE);
                view.read_ints(from, to, got.data());
                for (size_t k = from; k < to; ++k)
                    EXPECT_EQ(got[k - from], view.u32(k).value_or(0)) << r << ": " << k;
            }
        }
    }
    // Record 2's last word has two bytes inside the area: the low half of the 11 the builder
    // wrote in its own 16-byte rows.
    uint32_t last = 0;
    parsed->row_view(2).read_ints(3, 4, &last);
    EXPECT_EQ(last, 11u);
}

TEST(DbcTable, TextViewsEndAtTheZeroOrTheBlock) {
    WdbcBuilder b(1);
    const uint32_t ok = b.string("ok");
    const uint32_t tail = b.raw_string_bytes("tail");
    b.row({ok});
    auto t = parse_wdbc(b, wdbc_schema_of({K::Str}), "S");
    ASSERT_TRUE(t);
    const auto len = static_cast<uint32_t>(t->string_block().size());
    EXPECT_EQ(t->text_at(ok), "ok");
    EXPECT_EQ(t->text_at(tail), "tail");
    EXPECT_EQ(t->text_at(len), "");
    EXPECT_FALSE(t->text_at(len + 1));
    EXPECT_FALSE(t->text_at(0xFFFFFFFF));
}

TEST(DbcTable, InMemoryRowsKeepTheirOwnLengths) {
    auto t = DbcTable::from_rows({"ID", "X"}, {{{K::U32, 1}, {K::F32, 0x3F800000}}, {{K::Str, 0}}},
                                 {0});
    EXPECT_EQ(t.record(0).f32(1), 1.0f);
    EXPECT_EQ(t.record(1).size(), 1u);
    EXPECT_FALSE(t.record(1).u32(0));
    EXPECT_FALSE(t.record(1).field(1));
    EXPECT_EQ(t.row_view(0).f32(1), 1.0f);
    EXPECT_EQ(t.row_view(1).size(), 1u);
}

}  // namespace
}  // namespace korvath::dbc
