#include "korvath/testing/seed_corpus.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace korvath::testing {

int write_seed_corpus(int argc, char** argv, const std::vector<Seed>& seeds) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argc > 0 ? argv[0] : "seeds");
        return 1;
    }
    std::filesystem::path dir(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (const Seed& seed : seeds) {
        std::ofstream out(dir / seed.name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()),
                  static_cast<std::streamsize>(seed.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write seed %s\n", (dir / seed.name).c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace korvath::testing
