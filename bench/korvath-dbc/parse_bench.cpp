// Parsing a Spell-sized table (22,000 rows x 173 fields) beside a memcpy of its bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "korvath/dbc/table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace {

using korvath::dbc::DbcFieldKind;
using korvath::dbc::DbcSchema;

constexpr uint32_t kRows = 22000;
constexpr uint32_t kFields = 173;

const std::vector<uint8_t>& spell_bytes() {
    static const auto bytes = [] {
        korvath::testing::WdbcBuilder b(kFields);
        for (uint32_t r = 0; r < kRows; ++r) {
            std::vector<korvath::testing::WdbcCell> row;
            row.reserve(kFields);
            for (uint32_t f = 0; f < kFields; ++f) {
                if (f == 120) row.emplace_back("Spell " + std::to_string(r));
                else row.emplace_back(r * 31 + f);
            }
            b.row(std::move(row));
        }
        return b.build();
    }();
    return bytes;
}

DbcSchema spell_schema() {
    DbcSchema s{"Spell", {}};
    for (uint32_t f = 0; f < kFields; ++f)
        korvath::dbc::dbc_schema_push_column(
            s, {"F" + std::to_string(f), 1, f == 120 ? DbcFieldKind::Str : DbcFieldKind::U32});
    return s;
}

void BM_ParseSpellSized(benchmark::State& state) {
    const auto& bytes = spell_bytes();
    for (auto _ : state) {
        auto t = korvath::dbc::dbc_parse_table(bytes, spell_schema(), "Spell");
        benchmark::DoNotOptimize(t->record_count());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ParseSpellSized)->Unit(benchmark::kMicrosecond);

void BM_ParseAndReadEveryField(benchmark::State& state) {
    const auto& bytes = spell_bytes();
    for (auto _ : state) {
        auto t = korvath::dbc::dbc_parse_table(bytes, spell_schema(), "Spell");
        uint64_t sum = 0;
        for (auto row : *t)
            for (size_t k = 0; k < row.size(); ++k) sum += row[k].value;
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ParseAndReadEveryField)->Unit(benchmark::kMicrosecond);

void BM_ParseAndReadEveryFieldThroughRowView(benchmark::State& state) {
    const auto& bytes = spell_bytes();
    for (auto _ : state) {
        auto t = korvath::dbc::dbc_parse_table(bytes, spell_schema(), "Spell");
        uint64_t sum = 0;
        for (size_t r = 0; r < t->record_count(); ++r) {
            const auto row = t->row_view(r);
            for (size_t k = 0; k < row.size(); ++k) sum += row.u32(k).value_or(0);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ParseAndReadEveryFieldThroughRowView)->Unit(benchmark::kMicrosecond);

void BM_MemcpySameBytes(benchmark::State& state) {
    const auto& bytes = spell_bytes();
    std::vector<uint8_t> out(bytes.size());
    for (auto _ : state) {
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
