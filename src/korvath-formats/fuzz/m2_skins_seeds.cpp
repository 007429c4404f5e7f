// Seeds for the skin and batch readers: the painted model (two texture units, colours, a
// weight, a texture transform, a billboarded bone), the same as version 257 (stage blends from
// the override list, here empty) and one without a skin profile.
#include "korvath/testing/m2/m2_sample_models.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    auto painted = m2_painted_model();
    auto later = painted;
    later.version = 257;
    auto bare = painted;
    bare.with_skin = false;
    return write_seed_corpus(argc, argv,
                             {{"painted", m2_model_bytes(painted)},
                              {"version257", m2_model_bytes(later)},
                              {"bare", m2_model_bytes(bare)}});
}
