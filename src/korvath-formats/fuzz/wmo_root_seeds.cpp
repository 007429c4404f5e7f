// Seeds for the root readers: a root with texture names and materials, doodads and their sets,
// group entries, a portal with its vertices and references, a light, a fog and a skybox.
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
    momt.bytes(wmo_material({0x4, 1, names.offsets[0], {10, 20, 30, 40}, {1, 2, 3, 4}, 99}));
    momt.bytes(wmo_material({0x10, 3, names.offsets[1], {0, 0, 255, 255}, {}, 0}));
    const auto doodad_names = name_block({"Tree.m2", "Lamp.mdx"});
    ByteWriter modd, mods, mogi, mopv, mopt, mopr, molt, mfog;
    for (uint32_t i = 0; i < 2; ++i) {
        modd.u32(doodad_names.offsets[i] | (i << 24)).f32(1).f32(2).f32(3).f32(0).f32(0).f32(0).f32(1).f32(1.5f);
        modd.u8(10).u8(20).u8(30).u8(40);
    }
    mods.str("Set_$DefaultGlobal").zeros(2).u32(0).u32(2).zeros(4);
    for (uint32_t flags : {0x8u, 0x2000u}) mogi.u32(flags).f32(-1).f32(-1).f32(-1).f32(1).f32(1).f32(1).i32(-1);
    for (int i = 0; i < 4; ++i) mopv.f32(float(i & 1)).f32(float(i >> 1)).f32(0);
    mopt.u16(0).u16(4).f32(0).f32(0).f32(1).f32(0);
    mopr.u16(0).u16(1).i16(1).u16(0).u16(0).u16(0).i16(-1).u16(0);
    molt.u8(1).u8(1).zeros(2).u8(255).u8(128).u8(0).u8(0).f32(1).f32(2).f32(3).f32(1.5f).zeros(16).f32(2).f32(8);
    for (uint32_t i = 0; i < 12; ++i) mfog.u32(i);
    const std::vector<uint8_t> sky = {'S', 'k', 'y', '.', 'm', '2', 0, 0};
    const auto root = join_chunks(
        {chunk("MVER", std::vector<uint8_t>{17, 0, 0, 0}), chunk("MOHD", wmo_mohd(2)), chunk("MOTX", names.block),
         chunk("MOMT", momt.data()), chunk("MOGI", mogi.data()), chunk("MOSB", sky), chunk("MOPV", mopv.data()),
         chunk("MOPT", mopt.data()), chunk("MOPR", mopr.data()), chunk("MOLT", molt.data()),
         chunk("MODS", mods.data()), chunk("MODN", doodad_names.block), chunk("MODD", modd.data()),
         chunk("MFOG", mfog.data())});
    const auto bare = join_chunks({chunk("MVER", std::vector<uint8_t>{17, 0, 0, 0}), chunk("MOHD", wmo_mohd(0))});
    return write_seed_corpus(argc, argv, {{"root", root}, {"bare", bare}});
}
