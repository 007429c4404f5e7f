#pragma once
// WDBC tables: header check, schema check and the parsed table.
//
// A table keeps the record bytes and the schema's field kinds; a field is read when asked for.
// Field k of record r is the little-endian word at r * record size + 4k of the record area,
// whatever the record size (a short record size reads into the next record; bytes past the
// area read as 0), tagged with its column's kind.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/dbc/error.hpp"
#include "korvath/dbc/schema.hpp"

namespace korvath::dbc {

struct DbcField {
    DbcFieldKind kind = DbcFieldKind::U32;
    uint32_t value = 0;

    bool is_int() const { return kind == DbcFieldKind::U32 || kind == DbcFieldKind::I32; }
    float as_float() const { return std::bit_cast<float>(value); }
};

// One record's fields read in place, every read inline (forced: an out-of-line read returning
// an optional costs a store-forwarding stall per field): for hot row walks over wide tables.
// Made by DbcTable::row_view or DbcRecord::view; the table must outlive it.
class DbcRowView {
public:
    DbcRowView() = default;
    // A record of a parsed file: `bytes` is the record's start and `avail` the bytes left in
    // the record area from there; one field per kind.
    // `int_masks`, when given, holds one word per kind: all ones for U32 and I32, else 0.
    DbcRowView(const uint8_t* bytes, uint64_t avail, std::span<const DbcFieldKind> kinds,
               const uint32_t* int_masks = nullptr)
        : bytes_(bytes), avail_(avail), kinds_(kinds.data()), int_masks_(int_masks),
          size_(kinds.size()),
          whole_(static_cast<size_t>(std::min<uint64_t>(kinds.size(), avail / 4))) {}
    // A row made in memory.
    explicit DbcRowView(std::span<const DbcField> fields)
        : fields_(fields.data()), size_(fields.size()) {}

    size_t size() const { return size_; }
    // Field k; k must be below size().
    [[gnu::always_inline]] DbcField operator[](size_t k) const {
        if (k < whole_) [[likely]] return DbcField{kinds_[k], word_inside(k)};
        return field_outside(k);
    }
    // Field k, none past the record's end.
    [[gnu::always_inline]] std::optional<DbcField> field(size_t k) const {
        if (k >= size_) return std::nullopt;
        return (*this)[k];
    }
    // Typed reads: present only below size() and for the matching kind (U32 or I32 for the
    // integer reads, F32 for f32).
    [[gnu::always_inline]] std::optional<uint32_t> u32(size_t k) const {
        if (k < whole_) [[likely]] {
            if (!is_int_kind(kinds_[k])) return std::nullopt;
            return word_inside(k);
        }
        if (k >= size_) return std::nullopt;
        const DbcField f = field_outside(k);
        if (!f.is_int()) return std::nullopt;
        return f.value;
    }
    [[gnu::always_inline]] std::optional<int32_t> i32(size_t k) const {
        const auto v = u32(k);
        if (!v) return std::nullopt;
        return static_cast<int32_t>(*v);
    }
    [[gnu::always_inline]] std::optional<float> f32(size_t k) const {
        if (k < whole_) [[likely]] {
            if (kinds_[k] != DbcFieldKind::F32) return std::nullopt;
            return std::bit_cast<float>(word_inside(k));
        }
        if (k >= size_) return std::nullopt;
        const DbcField f = field_outside(k);
        if (f.kind != DbcFieldKind::F32) return std::nullopt;
        return f.as_float();
    }

    // The record's first n fields as little-endian words in place, when all of them lie inside
    // the record area of a parsed file; else null. For walks that know the table's kinds.
    const uint8_t* whole_words(size_t n) const { return n <= whole_ ? bytes_ : nullptr; }
    // Fields [from, to) read as integers in one pass into out[0, to - from): an integer
    // field's value, 0 for a field of another kind or past size(). Over a parsed file's record
    // with its masks this is a copy of the words and a mask, which compilers vectorize.
    [[gnu::always_inline]] void read_ints(size_t from, size_t to, uint32_t* out) const {
        size_t k = from;
        if (int_masks_) {
            const size_t inside = std::max(from, std::min(to, whole_));
            for (; k < inside; ++k) out[k - from] = word_inside(k) & int_masks_[k];
        }
        if (k < to) read_ints_outside(k, from, to, out);
    }

private:
    static bool is_int_kind(DbcFieldKind kind) {
        return kind == DbcFieldKind::U32 || kind == DbcFieldKind::I32;
    }
    // Field k (below whole_) lies inside the record area: one little-endian load.
    [[gnu::always_inline]] uint32_t word_inside(size_t k) const {
        uint32_t v;
        std::memcpy(&v, bytes_ + 4 * k, 4);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
        return v;
    }
    // A row made in memory, or a field running past the record area: bytes past the area
    // read as 0 (a short record size reads on into the next record, then past the last).
    // Out of line: the inline reads stay small.
    DbcField field_outside(size_t k) const;
    // read_ints from field k on, field by field.
    void read_ints_outside(size_t k, size_t from, size_t to, uint32_t* out) const;

    const uint8_t* bytes_ = nullptr;
    uint64_t avail_ = 0;
    const DbcFieldKind* kinds_ = nullptr;
    const uint32_t* int_masks_ = nullptr;
    const DbcField* fields_ = nullptr;
    size_t size_ = 0;
    size_t whole_ = 0;  // the fields that lie wholly inside the record area
};

struct DbcHeader {
    uint32_t record_count = 0;
    uint32_t field_count = 0;
    uint32_t record_size = 0;
    uint32_t string_block_size = 0;
    std::span<const uint8_t> rest;  // the bytes after the 20-byte header (borrowed)
    std::optional<DbcSchema> schema;
};

class DbcTable;

// One record of a table (a view; the table must outlive it).
class DbcRecord {
public:
    DbcRecord(const DbcTable* table, size_t index) : table_(table), index_(index) {}

    size_t index() const { return index_; }
    DbcRowView view() const;

    // Fields in this record: the schema's total (in-memory tables may have short rows).
    size_t size() const { return view().size(); }
    // Field k; k must be below size().
    DbcField operator[](size_t k) const { return view()[k]; }
    // Field k, none past the record's end.
    std::optional<DbcField> field(size_t k) const { return view().field(k); }

    // Typed reads, as DbcRowView's.
    std::optional<uint32_t> u32(size_t k) const { return view().u32(k); }
    std::optional<int32_t> i32(size_t k) const { return view().i32(k); }
    std::optional<float> f32(size_t k) const { return view().f32(k); }

private:
    const DbcTable* table_;
    size_t index_;
};

class DbcTable {
public:
    DbcTable() = default;

    // A table made in memory from rows of fields (tests of row walks use short rows and fields
    // of the wrong kind, which no well-formed file can give).
    static DbcTable from_rows(std::vector<std::string> labels,
                              std::vector<std::vector<DbcField>> rows,
                              std::vector<uint8_t> string_block);

    size_t record_count() const { return record_count_; }
    size_t field_count() const { return kinds_.size(); }
    const std::vector<std::string>& field_labels() const { return labels_; }
    // Each field's kind; in-memory tables give U32 for all, their rows carry their own kinds.
    std::span<const DbcFieldKind> field_kinds() const { return kinds_; }
    std::span<const uint8_t> string_block() const {
        return {data_.data() + strings_offset_, strings_size_};
    }
    // The string block's bytes from `offset` to its zero byte or its end; none past the end.
    // No error value is made: misses here are expected in row walks.
    std::optional<std::string_view> text_at(uint32_t offset) const {
        if (offset > strings_size_) return std::nullopt;
        const size_t left = strings_size_ - offset;
        if (left == 0) return std::string_view();  // the block's end (an empty block has no bytes)
        const char* start = reinterpret_cast<const char*>(data_.data() + strings_offset_ + offset);
        const void* zero = std::memchr(start, 0, left);
        return std::string_view(start, zero ? static_cast<const char*>(zero) - start : left);
    }

    DbcRecord record(size_t r) const { return DbcRecord(this, r); }
    // Record r's fields for inline reads; r must be below record_count().
    DbcRowView row_view(size_t r) const {
        if (in_memory_) [[unlikely]] return DbcRowView(std::span<const DbcField>(rows_[r]));
        const uint64_t start = r * record_size_;
        return DbcRowView(data_.data() + area_offset_ + start, area_size_ - start, kinds_,
                          int_masks_.data());
    }

    // Asks the cache for record r's bytes ahead of a row walk's reads (r past the end: nothing).
    void prefetch_row(size_t r) const {
        if (in_memory_ || r >= record_count_) return;
        const uint8_t* start = data_.data() + area_offset_ + r * record_size_;
        for (uint64_t at = 0; at < record_size_; at += 64) __builtin_prefetch(start + at);
    }

    class Iterator {
    public:
        using value_type = DbcRecord;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const DbcTable* t, size_t i) : t_(t), i_(i) {}
        DbcRecord operator*() const { return DbcRecord(t_, i_); }
        Iterator& operator++() { ++i_; return *this; }
        Iterator operator++(int) { auto c = *this; ++i_; return c; }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }
    private:
        const DbcTable* t_ = nullptr;
        size_t i_ = 0;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, record_count_); }

private:
    friend struct DbcTableBuilder;

    std::vector<std::string> labels_;
    std::vector<DbcFieldKind> kinds_;
    std::vector<uint32_t> int_masks_;  // per field: all ones for an integer kind, else 0
    std::vector<uint8_t> data_;  // record area then string block (or a whole file kept as is)
    size_t area_offset_ = 0;
    size_t area_size_ = 0;
    size_t strings_offset_ = 0;
    size_t strings_size_ = 0;
    size_t record_count_ = 0;
    uint64_t record_size_ = 0;
    std::vector<std::vector<DbcField>> rows_;  // in-memory tables only
    bool in_memory_ = false;
};

inline DbcRowView DbcRecord::view() const { return table_->row_view(index_); }

Result<DbcHeader> dbc_read_header(std::span<const uint8_t> bytes);
Result<DbcHeader> dbc_apply_schema(DbcHeader header, DbcSchema schema);
Result<DbcTable> dbc_build_table(const DbcHeader& header);
// As above, keeping `owner` (the bytes `header.rest` points into) instead of copying.
Result<DbcTable> dbc_build_table(DbcHeader&& header, std::vector<uint8_t>&& owner);

// The text at `offset` of the string block, up to its zero byte or the block's end.
Result<std::string> dbc_string_at(const DbcTable& table, uint32_t offset);

// The three steps, each failure named after the table: "parsing {} header: {}",
// "applying {} schema (field-count mismatch?): {}", "parsing {} records: {}".
Result<DbcTable> dbc_parse_table(std::span<const uint8_t> bytes, DbcSchema schema,
                                 std::string_view name);
// As above, taking over the file's bytes instead of copying them.
Result<DbcTable> dbc_parse_table(std::vector<uint8_t>&& bytes, DbcSchema schema,
                                 std::string_view name);

// A Str field's non-empty text; none past the record, for another kind, a bad offset or "".
std::optional<std::string> dbc_record_string(const DbcTable& table, const DbcRecord& record,
                                             size_t field);
// The field at first + locale whatever its kind; none past the record or for a bad offset.
// The empty text comes back as "".
std::optional<std::string> dbc_record_localized_string(const DbcTable& table,
                                                       const DbcRecord& record, size_t first,
                                                       uint8_t locale);

}  // namespace korvath::dbc
