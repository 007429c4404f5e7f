// Seeds for the tile reader: a tile with name lists, placements and a terrain chunk holding
// every sub-chunk (layers with plain and run-length alpha, shadow, liquid), in both offset
// forms, and a bare chunk.
#include <cstdint>
#include <string_view>
#include <vector>

#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

namespace {

std::vector<uint8_t> placements() {
    const auto doodads = name_block({"tree.m2", "rock.m2"});
    const auto wmos = name_block({"castle.wmo"});
    ByteWriter mmid, mwid, mddf, modf;
    mmid.u32(doodads.offsets[0]).u32(doodads.offsets[1]);
    mwid.u32(wmos.offsets[0]);
    mddf.u32(1).u32(77).f32(100).f32(50).f32(200).f32(1).f32(2).f32(3).u16(1024).u16(4);
    modf.u32(0).u32(5).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).zeros(24).u16(8).u16(2).u16(3).u16(0);
    const auto textures = name_block({"Tileset\\Grass.blp", "Tileset\\Rock.blp", "Tileset\\Dirt.blp"});
    return join_chunks({chunk("MVER", std::vector<uint8_t>{18, 0, 0, 0}), chunk("MTEX", textures.block),
                        chunk("MMDX", doodads.block), chunk("MMID", mmid.data()),
                        chunk("MWMO", wmos.block), chunk("MWID", mwid.data()),
                        chunk("MDDF", mddf.data()), chunk("MODF", modf.data())});
}

McnkSpec full_chunk(bool offsets_from_data) {
    McnkSpec s;
    s.offsets_from_data = offsets_from_data;
    s.flags = 0x04;  // river liquid
    s.index_x = 1;
    s.index_y = 2;
    s.area_id = 12;
    s.holes = 0x8001;
    s.position = {100, 200, 30};
    s.heights = std::vector<float>(145, 2.5f);
    s.normals = std::vector<std::array<int8_t, 3>>(145, {0, 0, 127});
    // Layer 1: 4-bit alpha at 0; layer 2: run-length alpha behind it.
    s.layers = std::vector<McnkLayerSpec>{{0, 0, 0, 1}, {1, 0x100, 0, 2}, {2, 0x300, 2048, 3}};
    std::vector<uint8_t> alpha(2048);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<uint8_t>(i * 7);
    for (uint8_t b : {0xFF, 0x80, 0x03, 1, 2, 3, 0xC0, 0x40}) alpha.push_back(b);
    s.alpha = alpha;
    s.shadow = std::vector<uint8_t>(512, 0x5A);
    std::array<LiquidVertexSpec, 81> vertices{};
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i].height = static_cast<float>(i) * 0.25f;
    std::array<uint8_t, 64> tiles{};
    tiles.fill(0x04);
    s.liquid = mclq_layer(0, 20, vertices, tiles);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const auto head = placements();
    return write_seed_corpus(argc, argv,
                             {{"tile", join_chunks({head, mcnk(full_chunk(false)), mcnk(McnkSpec{})})},
                              {"offsets-from-data", join_chunks({head, mcnk(full_chunk(true))})}});
}
