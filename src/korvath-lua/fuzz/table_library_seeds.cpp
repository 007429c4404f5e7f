// Seeds for the table library fuzz target: each function of the library called with numbers,
// strings, ordered lists, sized lists with callbacks, special numbers and earlier results.

#include "korvath/testing/seed_corpus.hpp"
#include "library_calls.hpp"

int main(int argc, char** argv) {
    std::vector<korvath::testing::Seed> seeds;
    for (auto& [name, bytes] : korvath::lua::fuzzing::library_call_seeds(16)) {
        seeds.push_back({name, bytes});
    }
    return korvath::testing::write_seed_corpus(argc, argv, seeds);
}
