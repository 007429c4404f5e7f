// Seeds for the animation readers: the animated model (rotating bones, events, two sequences)
// and the rigged one (looping walk, billboarded bone).
#include "korvath/testing/m2/m2_sample_models.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    return write_seed_corpus(argc, argv,
                             {{"animated", m2_animated_model()},
                              {"painted", m2_model_bytes(m2_painted_model())}});
}
