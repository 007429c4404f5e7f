#pragma once
// Writes WDBC tables from rows. A cell is an unsigned or signed integer, a float, or a text
// (stored in the string block, offset written in the field). The string block starts with one
// zero byte, so offset 0 is the empty text, as in the install's tables.
//
//   WdbcBuilder b(3);
//   b.row({1u, "Elwynn Forest", 2.5f}).row({2u, "Duskwood", -1});
//   auto bytes = b.build();

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvath::testing {

struct WdbcCell {
    WdbcCell(uint32_t v) : bits(v) {}
    WdbcCell(int32_t v) : bits(static_cast<uint32_t>(v)) {}
    WdbcCell(float v);
    WdbcCell(const char* s) : text(s) {}
    WdbcCell(std::string s) : text(std::move(s)) {}
    WdbcCell(std::string_view s) : text(std::string(s)) {}

    uint32_t bits = 0;
    std::optional<std::string> text;
};

class WdbcBuilder {
public:
    explicit WdbcBuilder(uint32_t field_count) : field_count_(field_count) {}

    // Appends a row; missing trailing cells are 0, extra cells are an error of the test.
    WdbcBuilder& row(std::vector<WdbcCell> cells);
    // The offset of a text in the string block (added once).
    uint32_t string(std::string_view text);
    // Raw bytes appended to the string block (texts without a terminator, odd encodings).
    uint32_t raw_string_bytes(std::string_view bytes);

    // Header overrides for bad-input tests.
    WdbcBuilder& record_size(uint32_t size) { record_size_ = size; return *this; }
    WdbcBuilder& header_field_count(uint32_t count) { header_fields_ = count; return *this; }
    WdbcBuilder& header_record_count(uint32_t count) { header_records_ = count; return *this; }
    WdbcBuilder& header_string_size(uint32_t size) { header_strings_ = size; return *this; }

    size_t row_count() const { return rows_.size(); }
    std::vector<uint8_t> build() const;

private:
    uint32_t field_count_;
    std::vector<std::vector<uint32_t>> rows_;
    std::string strings_{std::string(1, '\0')};
    std::unordered_map<std::string, uint32_t> offsets_;
    std::optional<uint32_t> record_size_, header_fields_, header_records_, header_strings_;
};

}  // namespace korvath::testing
