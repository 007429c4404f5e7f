#include "korvath/testing/wdl/wdl_writer.hpp"

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing {

std::vector<uint8_t> wdl_file(const std::map<uint32_t, WdlTileSpec>& tiles, uint32_t version) {
    ByteWriter w;
    w.bytes(chunk("MVER", ByteWriter().u32(version).data()));
    w.bytes(chunk("MWMO", std::vector<uint8_t>{0}));
    const size_t maof = w.size() + 8;
    w.bytes(chunk("MAOF", std::vector<uint8_t>(16384, 0)));
    for (const auto& [index, t] : tiles) {
        w.patch_u32(maof + 4 * index, static_cast<uint32_t>(w.size()));
        ByteWriter data;
        for (int16_t v : t.outer) data.i16(v);
        for (int16_t v : t.inner) data.i16(v);
        w.bytes(chunk("MARE", data.data(), t.mare_size));
    }
    return w.take();
}

}  // namespace korvath::testing
