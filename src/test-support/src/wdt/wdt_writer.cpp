#include "korvath/testing/wdt/wdt_writer.hpp"

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing {

std::vector<uint8_t> wdt_main(const std::vector<std::pair<uint32_t, uint32_t>>& present, uint32_t flags) {
    ByteWriter main;
    main.zeros(4096 * 8);
    for (auto [row, column] : present) main.patch_u32(8 * (row * 64 + column), flags);
    return main.take();
}

std::vector<uint8_t> wdt_file(const std::vector<std::pair<uint32_t, uint32_t>>& present) {
    ByteWriter w;
    w.bytes(chunk("MVER", std::vector<uint8_t>{18, 0, 0, 0}));
    w.bytes(chunk("MAIN", wdt_main(present)));
    return w.take();
}

}  // namespace korvath::testing
