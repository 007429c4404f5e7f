// The world read loop from bytes to session events over the in-process link, beside the bare
// decode of the same packets: 10^6 packets of the mix a busy zone sends.

#include <benchmark/benchmark.h>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/world/packet.hpp"
#include "korvath/protocol/world/reader.hpp"
#include "packet_mix.hpp"

namespace {

using namespace korvath::protocol;
using namespace korvath::testing::protocol;

constexpr int64_t PACKETS = 1'000'000;

using korvath::bench::Packet;

std::vector<Packet> mixed_packets() {
    auto kinds = korvath::bench::packet_mix();
    std::vector<Packet> out;
    out.reserve(PACKETS);
    for (int64_t i = 0; i < PACKETS; ++i) out.push_back(kinds[static_cast<size_t>(i) % kinds.size()]);
    return out;
}

std::array<uint8_t, 40> bench_key() {
    std::array<uint8_t, 40> key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 5 + 1);
    return key;
}

void BM_WorldReadLoopOverLocalLink(benchmark::State& state) {
    auto packets = mixed_packets();
    std::vector<uint8_t> stream;
    auto cipher = HeaderCipher::from_key(bench_key());
    for (const auto& p : packets) {
        auto framed = frame_server_packet(&cipher, p.opcode, p.body);
        stream.insert(stream.end(), framed.begin(), framed.end());
    }
    int64_t events = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto [to_client, to_server] = local_pipe_new();
        pipe_push(*to_client, stream);
        pipe_close(*to_client);
        WorldReader reader{std::nullopt, {}, {}, Connection::local({to_client, to_server}),
                           HeaderCipher::from_key(bench_key())};
        state.ResumeTiming();
        WorldReadContext context;
        context.send = [&](SessionEvent e) {
            benchmark::DoNotOptimize(e.kind());
            ++events;
            return true;
        };
        auto end = world_read_loop(reader, context);
        benchmark::DoNotOptimize(end.has_value());
    }
    state.SetItemsProcessed(state.iterations() * PACKETS);
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_WorldReadLoopOverLocalLink)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareDecodeOfTheSamePackets(benchmark::State& state) {
    auto packets = mixed_packets();
    int64_t events = 0;
    for (auto _ : state) {
        for (const auto& p : packets) {
            auto m = server_message_decode_counted(p.opcode, p.body);
            for (auto& e : server_message_to_events(std::move(m->message))) {
                benchmark::DoNotOptimize(e.kind());
                ++events;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * PACKETS);
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_BareDecodeOfTheSamePackets)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
