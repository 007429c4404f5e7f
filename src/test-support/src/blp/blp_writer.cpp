#include "korvath/testing/blp/blp_writer.hpp"

#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing {

std::vector<uint8_t> blp_file(const BlpSpec& s) {
    ByteWriter w;
    w.tag("BLP2").u32(1).u8(s.compression).u8(s.alpha_depth).u8(s.alpha_type).u8(s.has_mips);
    w.u32(s.width).u32(s.height).zeros(128);
    for (const auto& e : s.palette) w.bytes(e);
    for (size_t i = 0; i < s.levels.size() && i < 16; ++i) {
        w.patch_u32(20 + 4 * i, static_cast<uint32_t>(w.size()));
        w.patch_u32(84 + 4 * i, static_cast<uint32_t>(s.levels[i].size()));
        w.bytes(s.levels[i]);
    }
    for (auto [i, v] : s.offset_overrides) w.patch_u32(20 + 4 * i, v);
    for (auto [i, v] : s.size_overrides) w.patch_u32(84 + 4 * i, v);
    return w.take();
}

}  // namespace korvath::testing
