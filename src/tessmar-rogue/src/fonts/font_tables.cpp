#include "tessmar/rogue/fonts/font_tables.hpp"

#include <algorithm>

#include "korvath/core/utf8.hpp"

namespace tessmar::rogue::fonts {

korvath::Result<std::span<const uint8_t>> font_table_by_tag(std::span<const FontTable> tables,
                                                            std::array<uint8_t, 4> tag) {
    auto found = std::ranges::find(tables, tag, &FontTable::tag);
    if (found == tables.end())
        return korvath::fail(korvath::Error(fmt::format("no {} table", korvath::utf8::lossy(tag))));
    return std::span<const uint8_t>(found->bytes);
}

void font_raise_u16_be(std::span<uint8_t> bytes, size_t offset, uint16_t minimum) {
    if (offset > bytes.size() || bytes.size() - offset < 2) return;
    const uint16_t value = static_cast<uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
    const uint16_t raised = std::max(value, minimum);
    bytes[offset] = static_cast<uint8_t>(raised >> 8);
    bytes[offset + 1] = static_cast<uint8_t>(raised);
}

}  // namespace tessmar::rogue::fonts
