#include "korvath/testing/tga/tga_writer.hpp"

#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing {

std::vector<uint8_t> tga_file(const TgaSpec& s) {
    ByteWriter w;
    w.u8(static_cast<uint8_t>(s.id.size())).u8(s.map_type).u8(s.type).u16(s.map_first).u16(s.map_length);
    w.u8(s.entry_bits).u16(0).u16(0).u16(s.width).u16(s.height).u8(s.depth).u8(s.descriptor);
    w.bytes(s.id).bytes(s.colour_map).bytes(s.pixels);
    return w.take();
}

}  // namespace korvath::testing
