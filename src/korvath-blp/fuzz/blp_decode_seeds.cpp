// Seeds for the texture decoder: palettised textures with 8-, 4-, 1- and 0-bit alpha, DXT1,
// DXT3 and DXT5 blocks, and uncompressed pixels, each with a mip chain.
#include <cstdint>
#include <string>
#include <vector>

#include "korvath/testing/blp/blp_writer.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

namespace {

std::vector<uint8_t> ramp(size_t n, uint8_t step) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * step);
    return v;
}

// An 8x8 texture with mips down to 2x2; `level` gives a level's bytes from its side.
template <typename Level>
BlpSpec chain(uint8_t compression, uint8_t alpha_depth, uint8_t alpha_type, Level level) {
    BlpSpec s;
    s.compression = compression;
    s.alpha_depth = alpha_depth;
    s.alpha_type = alpha_type;
    s.has_mips = 1;
    s.width = 8;
    s.height = 8;
    for (size_t i = 0; i < s.palette.size(); ++i)
        s.palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 3), 0};
    for (uint32_t side = 8; side >= 2; side /= 2) s.levels.push_back(level(side));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Seed> seeds;
    for (uint8_t depth : {8, 4, 1, 0}) {
        auto spec = chain(1, depth, 0, [depth](uint32_t side) {
            const size_t n = size_t{side} * side;
            auto bytes = ramp(n, 37);
            const auto alpha = ramp((n * depth + 7) / 8, 91);
            bytes.insert(bytes.end(), alpha.begin(), alpha.end());
            return bytes;
        });
        seeds.push_back({"palette-alpha" + std::to_string(depth), blp_file(spec)});
    }
    struct Dxt {
        const char* name;
        uint8_t alpha_type;
        size_t block;
    };
    for (const Dxt& d : {Dxt{"dxt1", 0, 8}, Dxt{"dxt3", 1, 16}, Dxt{"dxt5", 7, 16}}) {
        auto spec = chain(2, 8, d.alpha_type, [&d](uint32_t side) {
            return ramp(size_t{(side + 3) / 4} * ((side + 3) / 4) * d.block, 29);
        });
        seeds.push_back({d.name, blp_file(spec)});
    }
    seeds.push_back({"pixels", blp_file(chain(3, 8, 0, [](uint32_t side) {
                         return ramp(size_t{side} * side * 4, 13);
                     }))});
    return write_seed_corpus(argc, argv, seeds);
}
