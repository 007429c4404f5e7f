// Decoding throughput: a mix of the server packets a busy zone sends, expanded into session
// events; update-object bodies plain and compressed; field merges.

#include <benchmark/benchmark.h>

#include <cstring>

#include "korvath/protocol/events.hpp"
#include "korvath/protocol/opcodes.hpp"
#include "korvath/testing/protocol/server_bodies.hpp"
#include "korvath/testing/protocol/update_builder.hpp"
#include "packet_mix.hpp"

namespace {

using namespace korvath::protocol;
using namespace korvath::testing::protocol;

using korvath::bench::packet_mix;

void BM_DecodePacketMixToEvents(benchmark::State& state) {
    auto mix = packet_mix();
    size_t packets = 0;
    for (auto _ : state) {
        for (const auto& p : mix) {
            auto m = server_message_decode(p.opcode, p.body);
            auto events = server_message_to_events(std::move(*m));
            benchmark::DoNotOptimize(events.data());
            ++packets;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(packets));
}
BENCHMARK(BM_DecodePacketMixToEvents);

std::vector<uint8_t> typical_update_body() {
    UpdateBodyBuilder b;
    std::map<uint16_t, uint32_t> unit;
    for (uint16_t i = 0; i < 188; i += 3) unit[i] = i * 7u;
    for (uint64_t g = 0; g < 50; ++g) b.create(0xF130000000000000ULL | g, 3, unit);
    std::map<uint16_t, uint32_t> player;
    for (uint16_t i = 0; i < 1282; i += 2) player[i] = i;
    b.create(0x42, 4, player);
    return b.build();
}

void BM_UpdateObjectPlain(benchmark::State& state) {
    auto body = typical_update_body();
    for (auto _ : state) {
        auto m = server_message_decode(SMSG_UPDATE_OBJECT, body);
        benchmark::DoNotOptimize(m->index());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_UpdateObjectPlain);

void BM_UpdateObjectCompressed(benchmark::State& state) {
    auto plain = typical_update_body();
    // The size word, then the stream, copied by hand: GCC 12 misreads the inlined vector copy
    // of the stream as an overflow.
    auto stream = zlib_compress(plain);
    std::vector<uint8_t> body(4 + stream.size());
    auto size = static_cast<uint32_t>(plain.size());
    for (size_t i = 0; i < 4; ++i) body[i] = static_cast<uint8_t>(size >> (8 * i));
    std::memcpy(body.data() + 4, stream.data(), stream.size());
    for (auto _ : state) {
        auto m = server_message_decode(SMSG_COMPRESSED_UPDATE_OBJECT, body);
        benchmark::DoNotOptimize(m->index());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
}
BENCHMARK(BM_UpdateObjectCompressed);

void BM_FieldMerges(benchmark::State& state) {
    UpdateFields stored;
    stored.field_count = 188;
    for (uint16_t i = 0; i < 188; ++i) fields_set(stored, i, i);
    UpdateFields update;
    fields_set(update, 22, 5);
    fields_set(update, 23, 6);
    fields_set(update, 143, 0);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            UpdateFields copy = update;
            fields_merge(stored, std::move(copy));
        }
        benchmark::DoNotOptimize(stored.values.data());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FieldMerges);

}  // namespace
