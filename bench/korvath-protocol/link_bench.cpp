// Sends over the in-process link between two threads, with the header cipher on both ends.

#include <benchmark/benchmark.h>

#include <thread>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/world/packet.hpp"

namespace {

using namespace korvath::protocol;

void BM_LocalLinkSendsBetweenThreads(benchmark::State& state) {
    const int64_t n = state.range(0);
    std::array<uint8_t, 40> key{};
    for (size_t i = 0; i < 40; ++i) key[i] = static_cast<uint8_t>(i + 1);
    std::vector<uint8_t> body(24, 0xAB);
    for (auto _ : state) {
        auto [a, b] = local_pipe_new();
        Connection client = Connection::local({a, b});
        Connection server = Connection::local({b, a});
        std::thread reader([&] {
            auto dec = HeaderCipher::from_key(key);
            for (int64_t i = 0; i < n; ++i) {
                auto p = read_client_packet(server, &dec);
                if (!p) return;
            }
        });
        auto enc = HeaderCipher::from_key(key);
        for (int64_t i = 0; i < n; ++i) (void)world_send_packet(client, &enc, MSG_MOVE_HEARTBEAT, body);
        reader.join();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LocalLinkSendsBetweenThreads)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
