#include "korvath/testing/dbc/wdbc_builder.hpp"

#include <cstring>
#include <stdexcept>

#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing {

WdbcCell::WdbcCell(float v) { std::memcpy(&bits, &v, 4); }

uint32_t WdbcBuilder::string(std::string_view text) {
    if (text.empty()) return 0;
    auto [it, added] = offsets_.try_emplace(std::string(text), static_cast<uint32_t>(strings_.size()));
    if (added) {
        strings_.append(text);
        strings_.push_back('\0');
    }
    return it->second;
}

uint32_t WdbcBuilder::raw_string_bytes(std::string_view bytes) {
    auto at = static_cast<uint32_t>(strings_.size());
    strings_.append(bytes);
    return at;
}

WdbcBuilder& WdbcBuilder::row(std::vector<WdbcCell> cells) {
    if (cells.size() > field_count_) throw std::invalid_argument("row wider than the table");
    std::vector<uint32_t> words(field_count_, 0);
    for (size_t i = 0; i < cells.size(); ++i)
        words[i] = cells[i].text ? string(*cells[i].text) : cells[i].bits;
    rows_.push_back(std::move(words));
    return *this;
}

std::vector<uint8_t> WdbcBuilder::build() const {
    const uint32_t size = record_size_.value_or(field_count_ * 4);
    ByteWriter w;
    w.tag("WDBC")
        .u32(header_records_.value_or(static_cast<uint32_t>(rows_.size())))
        .u32(header_fields_.value_or(field_count_))
        .u32(size)
        .u32(header_strings_.value_or(static_cast<uint32_t>(strings_.size())));
    for (const auto& r : rows_) {
        const size_t start = w.size();
        for (uint32_t v : r) {
            if (w.size() - start + 4 > size) break;
            w.u32(v);
        }
        w.zeros(size - (w.size() - start));
    }
    w.str(strings_);
    return w.take();
}

}  // namespace korvath::testing
