// Seeds for the unit token grammar: every base token, numbered tokens and target chains.
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    return write_seed_corpus(argc, argv,
                             {
                                 seed_text("player", "Player"),
                                 seed_text("chain", "targettargetTARGET"),
                                 seed_text("raid", "raid12target"),
                                 seed_text("partypet", "partypet4target"),
                                 seed_text("malformed", "party3pet"),
                                 seed_text("npc", "npc"),
                             });
}
