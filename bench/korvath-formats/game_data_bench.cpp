// Reading 10,000 files from the game data set on 1, 8 and 32 threads: reads open their own
// handles, so they should scale with the threads.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"

namespace {

using korvath::testing::MpqBuilder;
using korvath::testing::TempDir;

constexpr int kFiles = 10000;

struct Install {
    TempDir tmp;
    korvath::formats::GameData data;
    std::vector<std::string> names;
    Install() {
        MpqBuilder base, patch;
        base.hash_slots(16384);
        patch.hash_slots(16384);
        std::vector<uint8_t> bytes(2048);
        for (int i = 0; i < kFiles; ++i) {
            for (size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<uint8_t>((k / 5 + i) % 31);
            names.push_back("Interface\\Icons\\Icon_" + std::to_string(i) + ".blp");
            (i % 4 == 0 ? patch : base).add(names.back(), bytes);
        }
        base.write(tmp, "Data/model.MPQ");
        patch.write(tmp, "Data/patch.MPQ");
        data = korvath::formats::game_data_open(tmp.path() / "Data").value();
    }
};

Install& install() {
    static auto* i = new Install;
    return *i;
}

void BM_ReadFilesOnThreads(benchmark::State& state) {
    auto& in = install();
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::atomic<size_t> bytes{0};
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                for (int i = next++; i < kFiles; i = next++) {
                    auto file = korvath::formats::game_data_read_file(in.data, in.names[i]);
                    if (file) bytes += file->size();
                }
            });
        for (auto& t : pool) t.join();
        benchmark::DoNotOptimize(bytes.load());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kFiles);
}
BENCHMARK(BM_ReadFilesOnThreads)->Arg(1)->Arg(8)->Arg(32)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
