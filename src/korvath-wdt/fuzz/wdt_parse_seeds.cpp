// Seeds for the map index reader: a map of a few tiles, and a WMO-only map with its global
// object (MPHD flag, MWMO path, MODF placement).
#include <cstdint>
#include <vector>

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/seed_corpus.hpp"
#include "korvath/testing/wdt/wdt_writer.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    ByteWriter modf;
    modf.u32(0).u32(0).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).zeros(26).u16(7).u16(8).u16(0);
    std::vector<uint8_t> mphd(32, 0);
    mphd[0] = 1;  // WMO only
    const auto wmo_only = join_chunks({chunk("MVER", std::vector<uint8_t>{18, 0, 0, 0}),
                                       chunk("MPHD", mphd),
                                       chunk("MAIN", wdt_main({})),
                                       chunk("MWMO", std::vector<uint8_t>{'a', '.', 'w', 'm', 'o', 0}),
                                       chunk("MODF", modf.data())});
    return write_seed_corpus(argc, argv,
                             {{"tiles", wdt_file({{31, 30}, {31, 31}, {0, 63}})},
                              {"wmo-only", wmo_only}});
}
