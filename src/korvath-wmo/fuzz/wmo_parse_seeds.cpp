// Seeds for the world-model reader: a root (texture names, materials) and a group with
// geometry, batches and liquid.
#include <cstdint>
#include <vector>

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/seed_corpus.hpp"
#include "korvath/testing/wmo/wmo_writer.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    const auto names = name_block({"Dungeons\\Wall.blp", "Dungeons\\Floor.blp"});
    ByteWriter momt;
    for (uint32_t i = 0; i < 2; ++i) {
        momt.bytes(wmo_material({i, i + 1, names.offsets[i], {10, 20, 30, 40}, {1, 2, 3, 4}, 99}));
    }
    const auto root = join_chunks({chunk("MVER", std::vector<uint8_t>{17, 0, 0, 0}),
                                   chunk("MOHD", wmo_mohd(1)), chunk("MOTX", names.block),
                                   chunk("MOMT", momt.data())});

    ByteWriter movt, monr, motv, mocv, movi, mopy, moba;
    for (int i = 0; i < 4; ++i) {
        movt.f32(float(i & 1)).f32(float(i >> 1)).f32(0);
        monr.f32(0).f32(0).f32(1);
        motv.f32(float(i & 1)).f32(float(i >> 1));
        mocv.u8(10).u8(20).u8(30).u8(255);
    }
    for (uint16_t v : {0, 1, 2, 2, 1, 3}) movi.u16(v);
    mopy.u8(0).u8(0).u8(0).u8(1);
    moba.zeros(12).u32(0).u16(6).zeros(5).u8(1);
    const auto group = join_chunks(
        {chunk("MVER", std::vector<uint8_t>{17, 0, 0, 0}),
         wmo_mogp({chunk("MOPY", mopy.data()), chunk("MOVI", movi.data()), chunk("MOVT", movt.data()),
                   chunk("MONR", monr.data()), chunk("MOTV", motv.data()), chunk("MOBA", moba.data()),
                   chunk("MOCV", mocv.data()), chunk("MLIQ", wmo_mliq(3, 3, 2, 2))},
                  0x1008, 5)});
    return write_seed_corpus(argc, argv, {{"root", root}, {"group", group}});
}
