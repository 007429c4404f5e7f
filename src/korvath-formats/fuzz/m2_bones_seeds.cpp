// Seeds for the bone readers: the animated model (bone chain, attachment, light) and the
// rigged one (translation keys, a billboarded bone with looping scale).
#include "korvath/testing/m2/m2_sample_models.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    return write_seed_corpus(argc, argv,
                             {{"animated", m2_animated_model()},
                              {"painted", m2_model_bytes(m2_painted_model())}});
}
