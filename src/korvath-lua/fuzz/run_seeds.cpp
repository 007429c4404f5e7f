// Seeds for the run fuzz target: small chunks of every statement and expression kind.

#include "korvath/testing/seed_corpus.hpp"
#include "script_seeds.hpp"

int main(int argc, char** argv) {
    std::vector<korvath::testing::Seed> seeds;
    for (const auto& [name, text] : korvath::lua::fuzzing::kScriptSeeds) {
        seeds.push_back(korvath::testing::seed_text(name, text));
    }
    return korvath::testing::write_seed_corpus(argc, argv, seeds);
}
