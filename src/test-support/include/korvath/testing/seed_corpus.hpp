#pragma once
// Seed corpora for the fuzz targets. A target `fuzz/<name>_fuzz.cpp` may have a sibling
// `fuzz/<name>_seeds.cpp` whose main() builds a few small valid inputs with the builders
// and hands them to write_seed_corpus(); the build runs it into the target's corpus folder,
// so no input file is ever stored in the tree.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvath::testing {

struct Seed {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Writes each seed as <argv[1]>/<name>; returns main()'s exit code (1 with a message when the
// folder is missing or a file cannot be written).
int write_seed_corpus(int argc, char** argv, const std::vector<Seed>& seeds);

inline Seed seed_text(std::string name, std::string_view text) {
    return Seed{std::move(name), std::vector<uint8_t>(text.begin(), text.end())};
}

}  // namespace korvath::testing
