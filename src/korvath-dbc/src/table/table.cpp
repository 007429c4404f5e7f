#include <cstring>

#include "korvath/dbc/table.hpp"
#include "korvath/dbc/utf8.hpp"

namespace korvath::dbc {

struct DbcTableBuilder {
    static Result<DbcTable> build(const DbcHeader& header, std::vector<uint8_t>* owner);
};

namespace {

// Expands the schema into one kind and one label per field.
void expand(const DbcSchema& schema, std::vector<DbcFieldKind>& kinds,
            std::vector<uint32_t>& int_masks, std::vector<std::string>& labels) {
    const uint64_t total = schema.field_total();
    kinds.reserve(total);
    int_masks.reserve(total);
    labels.reserve(total);
    for (const auto& c : schema.columns) {
        const bool is_int = c.kind == DbcFieldKind::U32 || c.kind == DbcFieldKind::I32;
        for (uint32_t j = 0; j < c.count; ++j) {
            kinds.push_back(c.kind);
            int_masks.push_back(is_int ? ~uint32_t{0} : 0);
            labels.push_back(c.count == 1 ? c.name : fmt::format("{}[{}]", c.name, j));
        }
    }
}

// The reader's error under a new outer text naming the table and the step; the kind stays.
Error renamed(const Error& e, std::string outer) {
    return Error(fmt::format("{}: {}", outer, e.message()), e.kind());
}

Result<DbcTable> parse(std::span<const uint8_t> bytes, DbcSchema schema, std::string_view name,
                       std::vector<uint8_t>* owner) {
    auto header = dbc_read_header(bytes);
    if (!header) return std::unexpected(renamed(header.error(), fmt::format("parsing {} header", name)));
    auto with_schema = dbc_apply_schema(std::move(*header), std::move(schema));
    if (!with_schema)
        return std::unexpected(renamed(
            with_schema.error(), fmt::format("applying {} schema (field-count mismatch?)", name)));
    auto table = DbcTableBuilder::build(*with_schema, owner);
    if (!table) return std::unexpected(renamed(table.error(), fmt::format("parsing {} records", name)));
    return table;
}

}  // namespace

DbcField DbcRowView::field_outside(size_t k) const {
    if (fields_) return fields_[k];
    const uint64_t pos = 4 * uint64_t{k};
    uint32_t v = 0;
    for (uint64_t i = 0; i < 4 && pos + i < avail_; ++i) v |= uint32_t{bytes_[pos + i]} << (8 * i);
    return DbcField{kinds_[k], v};
}

void DbcRowView::read_ints_outside(size_t k, size_t from, size_t to, uint32_t* out) const {
    for (; k < to; ++k) {
        if (k >= size_) {
            out[k - from] = 0;
            continue;
        }
        const DbcField f = (*this)[k];
        out[k - from] = f.is_int() ? f.value : 0;
    }
}

DbcTable DbcTable::from_rows(std::vector<std::string> labels, std::vector<std::vector<DbcField>> rows,
                             std::vector<uint8_t> string_block) {
    DbcTable t;
    t.in_memory_ = true;
    size_t widest = 0;
    for (auto& row : rows) widest = std::max(widest, row.size());
    t.kinds_.assign(widest, DbcFieldKind::U32);
    t.labels_ = std::move(labels);
    t.rows_ = std::move(rows);
    t.record_count_ = t.rows_.size();
    t.strings_size_ = string_block.size();
    t.data_ = std::move(string_block);
    return t;
}

Result<DbcTable> DbcTableBuilder::build(const DbcHeader& header, std::vector<uint8_t>* owner) {
    if (!header.schema) return fail(dbc_error_kind(DbcErrorCode::Truncated), "truncated DBC: no schema");
    const uint64_t region = uint64_t{header.record_count} * header.record_size;
    const uint64_t rest = header.rest.size();
    if (region > rest) return fail(dbc_error_kind(DbcErrorCode::Truncated), "truncated DBC: records");
    if (region + header.string_block_size > rest)
        return fail(dbc_error_kind(DbcErrorCode::Truncated), "truncated DBC: string block");
    if (header.record_count > 0 && header.record_size == 0)
        return fail(dbc_error_kind(DbcErrorCode::Truncated),
                    "truncated DBC: records claimed at record_size 0");

    DbcTable t;
    expand(*header.schema, t.kinds_, t.int_masks_, t.labels_);
    t.record_count_ = header.record_count;
    t.record_size_ = header.record_size;
    t.area_size_ = region;
    t.strings_size_ = header.string_block_size;
    if (owner) {
        // The bytes stay where they are; only the offsets into them are kept.
        t.area_offset_ = static_cast<size_t>(header.rest.data() - owner->data());
        t.strings_offset_ = t.area_offset_ + region;
        t.data_ = std::move(*owner);
    } else {
        const auto used = header.rest.first(region + header.string_block_size);
        t.data_.assign(used.begin(), used.end());
        t.area_offset_ = 0;
        t.strings_offset_ = region;
    }
    return t;
}

Result<DbcTable> dbc_build_table(const DbcHeader& header) {
    return DbcTableBuilder::build(header, nullptr);
}

Result<DbcTable> dbc_build_table(DbcHeader&& header, std::vector<uint8_t>&& owner) {
    return DbcTableBuilder::build(header, &owner);
}

Result<std::string> dbc_string_at(const DbcTable& table, uint32_t offset) {
    auto text = table.text_at(offset);
    if (!text)
        return fail(dbc_error_kind(DbcErrorCode::StringRefOutOfBounds), "string ref {} out of bounds",
                    offset);
    return utf8_lossy(*text);
}

Result<DbcTable> dbc_parse_table(std::span<const uint8_t> bytes, DbcSchema schema,
                                 std::string_view name) {
    return parse(bytes, std::move(schema), name, nullptr);
}

Result<DbcTable> dbc_parse_table(std::vector<uint8_t>&& bytes, DbcSchema schema,
                                 std::string_view name) {
    return parse(bytes, std::move(schema), name, &bytes);
}

std::optional<std::string> dbc_record_string(const DbcTable& table, const DbcRecord& record,
                                             size_t field) {
    auto f = record.field(field);
    if (!f || f->kind != DbcFieldKind::Str) return std::nullopt;
    auto text = table.text_at(f->value);
    if (!text || text->empty()) return std::nullopt;
    return utf8_lossy(*text);
}

std::optional<std::string> dbc_record_localized_string(const DbcTable& table,
                                                       const DbcRecord& record, size_t first,
                                                       uint8_t locale) {
    auto f = record.field(first + locale);
    if (!f) return std::nullopt;
    auto text = table.text_at(f->value);
    if (!text) return std::nullopt;
    return utf8_lossy(*text);
}

}  // namespace korvath::dbc
