#include "korvath/dbc/table.hpp"

namespace korvath::dbc {

namespace {

uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

Result<DbcHeader> dbc_read_header(std::span<const uint8_t> bytes) {
    if (bytes.size() < 20 || bytes[0] != 'W' || bytes[1] != 'D' || bytes[2] != 'B' ||
        bytes[3] != 'C')
        return fail(dbc_error_kind(DbcErrorCode::BadMagic), "not a WDBC file (bad magic)");
    DbcHeader h;
    h.record_count = le32(bytes.data() + 4);
    h.field_count = le32(bytes.data() + 8);
    h.record_size = le32(bytes.data() + 12);
    h.string_block_size = le32(bytes.data() + 16);
    h.rest = bytes.subspan(20);
    const uint64_t needed = uint64_t{h.record_count} * h.record_size + h.string_block_size;
    if (h.rest.size() < needed)
        return fail(dbc_error_kind(DbcErrorCode::Truncated), "truncated DBC: records + string block");
    return h;
}

Result<DbcHeader> dbc_apply_schema(DbcHeader header, DbcSchema schema) {
    const uint64_t total = schema.field_total();
    if (total != header.field_count)
        return fail(dbc_error_kind(DbcErrorCode::FieldCountMismatch),
                    "schema has {} fields but file has {}", total, header.field_count);
    header.schema = std::move(schema);
    return header;
}

}  // namespace korvath::dbc
