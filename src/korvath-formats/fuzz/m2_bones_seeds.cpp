// Seeds for the bone readers: the animated model (bone chain, attachment, light) and the
// rigged one (translation keys, a billboarded bone with looping scale).
#include "korvath/testing/seed_corpus.hpp"
#include "m2_seed_models.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    return write_seed_corpus(argc, argv,
                             {{"animated", seeds::m2_animated_model()},
                              {"painted", m2_model_bytes(seeds::m2_painted_model())}});
}
