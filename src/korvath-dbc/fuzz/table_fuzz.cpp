// Parses fuzzed bytes as a table of every field kind and reads every field and string, each
// row also in one pass.
#include <cstdint>
#include <span>
#include <vector>

#include "korvath/dbc/table.hpp"

using namespace korvath::dbc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    auto header = dbc_read_header(bytes);
    if (!header || header->field_count > 4096) return 0;
    DbcSchema schema{"Fuzz", {}};
    for (uint32_t i = 0; i < header->field_count; ++i)
        dbc_schema_push_column(schema, {"F", 1, static_cast<DbcFieldKind>(i % 4)});
    auto table = dbc_parse_table(bytes, std::move(schema), "Fuzz");
    if (!table) return 0;
    size_t rows = 0;
    std::vector<uint32_t> ints;
    for (auto rec : *table) {
        if (++rows > 256) break;
        // The one-pass integer read agrees with the single reads, past the row's end too.
        const DbcRowView view = rec.view();
        ints.assign(rec.size() + 2, 0xEEEEEEEE);
        view.read_ints(0, ints.size(), ints.data());
        for (size_t k = 0; k < ints.size(); ++k)
            if (ints[k] != view.u32(k).value_or(0)) __builtin_trap();
        for (size_t k = 0; k < rec.size(); ++k) {
            (void)rec.u32(k);
            (void)rec.f32(k);
            (void)dbc_record_string(*table, rec, k);
            (void)dbc_record_localized_string(*table, rec, k, 3);
        }
    }
    return 0;
}
