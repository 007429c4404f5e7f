// Seeds for the font reader: the builder's sample font in both loca forms, with and without
// kerning, and with a chain of nested composites.
#include "korvath/testing/seed_corpus.hpp"
#include "korvath/testing/ttf/ttf_builder.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    TtfFont long_loca = ttf_sample_font();
    long_loca.long_loca = true;
    TtfFont plain = ttf_sample_font();
    plain.kern.clear();
    plain.h_metrics = 2;
    TtfFont nested = ttf_sample_font();
    for (uint16_t k = 5; k < 12; ++k) {
        TtfGlyph g;
        g.components = {{static_cast<uint16_t>(k - 1), 3, -2, true, true, false, {0x3000}}};
        nested.glyphs.push_back(g);
    }
    return write_seed_corpus(argc, argv,
                             {{"sample", ttf_build(ttf_sample_font())},
                              {"long_loca", ttf_build(long_loca)},
                              {"plain", ttf_build(plain)},
                              {"nested", ttf_build(nested)}});
}
