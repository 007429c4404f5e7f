// Seeds for the group readers: an interior group with colours, batches, light and doodad
// references, a portal range and collision flags; an exterior group with a drawn liquid.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/seed_corpus.hpp"
#include "korvath/testing/wmo/wmo_writer.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    ByteWriter movt, monr, motv, mocv, movi, mopy, moba, molr, modr;
    for (int i = 0; i < 4; ++i) {
        movt.f32(10.0f * float(i & 1)).f32(10.0f * float(i >> 1)).f32(0.1f * float(i));
        monr.f32(0).f32(0).f32(1);
        motv.f32(float(i & 1)).f32(float(i >> 1));
        mocv.u8(10).u8(20).u8(30).u8(i == 0 ? 0 : 255);
    }
    for (uint16_t v : {0, 1, 2, 2, 1, 3}) movi.u16(v);
    mopy.u8(0x08).u8(0).u8(0x24).u8(1);
    moba.zeros(12).u32(0).u16(3).zeros(5).u8(0);
    moba.zeros(12).u32(3).u16(3).zeros(5).u8(1);
    molr.u16(0).u16(3);
    modr.u16(1).u16(0);
    const std::vector<uint8_t> version{17, 0, 0, 0};
    auto interior = join_chunks(
        {chunk("MVER", version),
         wmo_mogp({chunk("MOPY", mopy.data()), chunk("MOVI", movi.data()), chunk("MOVT", movt.data()),
                   chunk("MONR", monr.data()), chunk("MOTV", motv.data()), chunk("MOBA", moba.data()),
                   chunk("MOLR", molr.data()), chunk("MODR", modr.data()), chunk("MOCV", mocv.data())},
                  0x2000 | 0x4 | 0x200 | 0x800, 15)});
    // Portal range: start 0, count 1 (the u16 at 38 of the group data, behind MVER and MOGP's frame).
    interior[12 + 8 + 38] = 1;
    auto exterior = join_chunks(
        {chunk("MVER", version),
         wmo_mogp({chunk("MOPY", mopy.data()), chunk("MOVI", movi.data()), chunk("MOVT", movt.data()),
                   chunk("MOBA", moba.data()), chunk("MLIQ", wmo_mliq(3, 3, 2, 2))},
                  0x8 | 0x1000, 4)});
    // The liquid's tile flags close the file: drawn tiles, one hidden (0x0F), one with bit 7.
    const uint8_t tile_flags[] = {0x00, 0x04, 0x0F, 0x80};
    std::copy(std::begin(tile_flags), std::end(tile_flags), exterior.end() - 4);
    return write_seed_corpus(argc, argv, {{"interior", interior}, {"exterior", exterior}});
}
