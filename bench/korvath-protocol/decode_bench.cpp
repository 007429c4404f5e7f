// Decoding throughput: a mix of the server packets a busy zone sends, expanded into session
// events; update-object bodies plain and compressed; field merges.

#include <benchmark/benchmark.h>

#include "korvath/protocol/events.hpp"
#include "korvath/testing/protocol/update_builder.hpp"

namespace {

using namespace korvath::protocol;
using korvath::testing::ByteWriter;
using namespace korvath::testing::protocol;

struct Packet {
    uint16_t opcode;
    std::vector<uint8_t> body;
};

std::vector<Packet> packet_mix() {
    std::vector<Packet> mix;
    // Movement relays.
    for (int i = 0; i < 4; ++i)
        mix.push_back({0x0EE, ByteWriter().u8(0x03).u8(1).u8(0x30).u32(0x1).u32(1000).f32(1).f32(2).f32(3)
                                  .f32(0.5f).u32(0).take()});
    // A monster move with a linear path.
    mix.push_back({0x0DD, ByteWriter().u8(0x03).u8(7).u8(0xF1).f32(1).f32(2).f32(3).u32(9).u8(0).u32(0x100)
                              .u32(1500).u32(4).f32(10).f32(20).f32(30).u32(1).u32(0x400).u32(0x800).take()});
    // Spell go with two hits.
    mix.push_back({0x132, ByteWriter().u8(1).u8(1).u8(1).u8(1).u32(133).u16(0).u8(2).u64(3).u64(4).u8(0)
                              .u16(0x0002).u8(1).u8(3).take()});
    // Chat.
    mix.push_back({0x096, ByteWriter().u8(0).u32(7).u64(1).u64(0).u32(12).cstr("hello there").u8(0).take()});
    // Party member stats.
    mix.push_back({0x07E, ByteWriter().u8(1).u8(2).u32(0x1E).u16(90).u16(100).u8(0).u16(50).take()});
    return mix;
}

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
        auto m = server_message_decode(0x0A9, body);
        benchmark::DoNotOptimize(m->index());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_UpdateObjectPlain);

void BM_UpdateObjectCompressed(benchmark::State& state) {
    auto plain = typical_update_body();
    auto body = ByteWriter().u32(static_cast<uint32_t>(plain.size())).bytes(zlib_compress(plain)).take();
    for (auto _ : state) {
        auto m = server_message_decode(0x1F6, body);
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
