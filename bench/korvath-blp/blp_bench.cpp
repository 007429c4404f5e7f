// Decoding a 1024 x 1024 DXT texture with its mip chain, against keeping its blocks.
#include <benchmark/benchmark.h>

#include <random>

#include "korvath/blp/blp.hpp"
#include "korvath/testing/blp/blp_writer.hpp"

namespace {

using namespace korvath;

std::vector<uint8_t> texture(uint8_t alpha_type) {
    testing::BlpSpec s;
    s.compression = 2;
    s.alpha_type = alpha_type;
    s.has_mips = 1;
    s.width = s.height = 1024;
    std::mt19937 rng(3);
    const size_t block = alpha_type == 0 ? 8 : 16;
    for (uint32_t a = 0; a < 10; ++a) {
        const uint32_t side = std::max(1u, 1024u >> a);
        std::vector<uint8_t> level(size_t{(side + 3) / 4} * ((side + 3) / 4) * block);
        for (auto& b : level) b = static_cast<uint8_t>(rng());
        s.levels.push_back(std::move(level));
    }
    return testing::blp_file(s);
}

void BM_BlpDecodeDxt(benchmark::State& state) {
    const auto bytes = texture(static_cast<uint8_t>(state.range(0)));
    for (auto _ : state) {
        auto img = blp::blp_decode_rgba(bytes);
        benchmark::DoNotOptimize(img);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 1024 * 1024 * 4 * 4 / 3));
}
BENCHMARK(BM_BlpDecodeDxt)->Arg(0)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_BlpKeepBlocks(benchmark::State& state) {
    const auto bytes = texture(7);
    for (auto _ : state) {
        auto t = blp::blp_decode_keep_blocks(bytes);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_BlpKeepBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
