// Reading every file of a 64 MiB archive of zlib sectors, beside plain zlib inflate of the same
// sector bytes; and name lookups in an archive of 20,000 files.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <memory>

#include "korvath/mpq/archive.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"

namespace {

using korvath::testing::MpqBuilder;
using korvath::testing::TempDir;

constexpr size_t kFiles = 64;
constexpr size_t kFileSize = 1 << 20;  // 64 files x 1 MiB
constexpr size_t kSector = 4096;       // shift 3

// Text-like bytes that compress about 3:1.
std::vector<uint8_t> file_bytes(uint32_t seed) {
    static constexpr char kAlphabet[] = "etaoin shrdlucmfwypvbgkqjxz,.ETAOIN\n";
    std::vector<uint8_t> v(kFileSize);
    uint32_t x = seed * 2654435761u + 1;
    for (auto& b : v) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(kAlphabet[(x >> 16) % (sizeof kAlphabet - 1)]);
    }
    return v;
}

struct BigArchive {
    TempDir tmp;
    korvath::mpq::MpqArchivePtr archive;
    std::vector<std::string> names;
    std::vector<std::vector<uint8_t>> sectors;  // compressed sector payloads, for the baseline
    BigArchive() {
        MpqBuilder b;
        for (size_t i = 0; i < kFiles; ++i) {
            auto data = file_bytes(static_cast<uint32_t>(i));
            for (size_t s = 0; s < data.size(); s += kSector)
                sectors.push_back(korvath::testing::zlib_compress(
                    std::vector<uint8_t>(data.begin() + s, data.begin() + s + kSector)));
            names.push_back("Data\\file" + std::to_string(i) + ".bin");
            b.add(names.back(), std::move(data));
        }
        archive = korvath::mpq::mpq_archive_open(b.write(tmp, "big.mpq")).value();
    }
};

BigArchive& big() {
    static auto* a = new BigArchive;
    return *a;
}

void BM_ReadEveryFile(benchmark::State& state) {
    auto& a = big();
    for (auto _ : state) {
        for (auto& n : a.names) {
            auto bytes = korvath::mpq::mpq_read_file(*a.archive, n);
            if (!bytes) state.SkipWithError("read failed");
            benchmark::DoNotOptimize(bytes->data());
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFiles * kFileSize));
}
BENCHMARK(BM_ReadEveryFile)->Unit(benchmark::kMillisecond);

void BM_PlainInflateSameSectors(benchmark::State& state) {
    auto& a = big();
    std::vector<uint8_t> out(kFiles * kFileSize);
    for (auto _ : state) {
        size_t at = 0;
        for (auto& s : a.sectors) {
            uLongf len = kSector;
            if (uncompress(out.data() + at, &len, s.data(), static_cast<uLong>(s.size())) != Z_OK)
                state.SkipWithError("inflate failed");
            at += len;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFiles * kFileSize));
}
BENCHMARK(BM_PlainInflateSameSectors)->Unit(benchmark::kMillisecond);

void BM_NameLookup(benchmark::State& state) {
    static TempDir tmp;
    static std::vector<std::string> names;
    static korvath::mpq::MpqArchivePtr archive = [] {
        MpqBuilder b;
        b.hash_slots(32768);
        for (int i = 0; i < 20000; ++i) {
            names.push_back("World\\Maps\\Azeroth\\Azeroth_" + std::to_string(i % 64) + "_" +
                            std::to_string(i) + ".adt");
            b.add(names.back(), "x", korvath::testing::MpqStorage::Whole);
        }
        return korvath::mpq::mpq_archive_open(b.write(tmp, "many.mpq")).value();
    }();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvath::mpq::mpq_contains(*archive, names[i]));
        if (++i == names.size()) i = 0;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_NameLookup)->Iterations(1000000);

}  // namespace
