// Seeds for the WDL reader: no tiles, one flat tile, and two tiles of varied heights at the
// corners of the map.
#include <cstdint>
#include <map>

#include "korvath/testing/seed_corpus.hpp"
#include "korvath/testing/wdl/wdl_writer.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    WdlTileSpec hills;
    for (size_t i = 0; i < hills.outer.size(); ++i) hills.outer[i] = static_cast<int16_t>(i * 7 - 900);
    for (size_t i = 0; i < hills.inner.size(); ++i) hills.inner[i] = static_cast<int16_t>(300 - i * 3);
    return write_seed_corpus(argc, argv,
                             {{"empty", wdl_file({})},
                              {"flat", wdl_file({{32 * 64 + 32, WdlTileSpec{}}})},
                              {"corners", wdl_file({{0, hills}, {4095, hills}})}});
}
