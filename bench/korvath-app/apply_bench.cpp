// The apply step on a mixed stream: creates, values, movement and removals against a store of
// 2,000 objects, through the real dispatch table and object handlers; and the values merge.

#include <benchmark/benchmark.h>

#include <vector>

#include "korvath/core/channel.hpp"
#include "korvath/platform/app.hpp"
#include "korvath/protocol/events.hpp"
#include "net/apply/apply_session_events.hpp"
#include "net/apply/replication_handlers.hpp"
#include "net/io/event_inbox.hpp"

using namespace korvath;
using protocol::EventKind;
using protocol::SessionEvent;

namespace {

constexpr size_t kObjects = 2000;
constexpr size_t kEvents = 100000;

protocol::Guid unit_guid(size_t i) { return 0xF130000000000000ULL | i; }

protocol::UpdateFields unit_fields(uint32_t health) {
    protocol::UpdateFields f;
    f.field_count = 188;
    protocol::fields_set(f, 0, 1);
    protocol::fields_set(f, 22, health);
    protocol::fields_set(f, 23, 120);
    return f;
}

SessionEvent create_event(size_t i, float x) {
    protocol::ObjectCreateEvent e;
    e.guid = unit_guid(i);
    e.object_kind = 1;
    e.position = {x, float(i), 0, 0.5f};
    e.fields = unit_fields(100);
    return SessionEvent(EventKind::ObjectCreate, std::move(e));
}

// Event n of the mixed stream: mostly values and creates (refreshes), some removals that the
// next create of the same GUID brings back.
SessionEvent mixed_event(size_t n) {
    size_t i = (n * 7919) % kObjects;
    switch (n % 10) {
    case 0:
    case 1:
    case 2: return create_event(i, float(n % 100));
    case 9: return SessionEvent(EventKind::ObjectsOutOfRange, protocol::ObjectsOutOfRangeEvent{{unit_guid(i)}});
    default: {
        protocol::UpdateFields delta;
        protocol::fields_set(delta, 22, uint32_t(n % 500));
        return SessionEvent(EventKind::ObjectValues, protocol::ObjectValuesEvent{unit_guid(i), std::move(delta)});
    }
    }
}

void BM_ApplyMixedStream(benchmark::State& state) {
    auto [server, inbox] = core::channel<SessionEvent>();
    platform::App app;
    app.insert_resource(app::net::NetEventInbox{std::move(inbox)});
    app::net::apply::register_replication_handlers(app);
    for (size_t i = 0; i < kObjects; ++i) server.send(create_event(i, 0));
    app::net::apply::apply_session_events(app.world());

    for (auto _ : state) {
        state.PauseTiming();
        for (size_t n = 0; n < kEvents; ++n) server.send(mixed_event(n));
        state.ResumeTiming();
        app::net::apply::apply_session_events(app.world());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kEvents));
    state.counters["events/s"] = benchmark::Counter(double(kEvents), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ApplyMixedStream)->Unit(benchmark::kMillisecond);

void BM_ValuesMerge(benchmark::State& state) {
    std::vector<protocol::UpdateFields> deltas(10000);
    for (size_t n = 0; n < deltas.size(); ++n) {
        protocol::fields_set(deltas[n], 22, uint32_t(n));
        protocol::fields_set(deltas[n], uint16_t(24 + n % 100), uint32_t(n));
    }
    protocol::UpdateFields store = unit_fields(100);
    std::vector<uint16_t> changed;
    for (auto _ : state) {
        for (const auto& d : deltas) {
            changed.clear();
            protocol::fields_merge_delta(store, d, &changed);
        }
        benchmark::DoNotOptimize(changed.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(deltas.size()));
}
BENCHMARK(BM_ValuesMerge);

}  // namespace
