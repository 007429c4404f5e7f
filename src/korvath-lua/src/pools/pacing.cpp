// Memory pacing with Lua 5.0 accounting: folding table deltas, the next threshold from the
// emulated pools, the emulated string table and buffer, prototype accounting, chunk owners.

#include <algorithm>
#include <limits>

#include "korvath/lua/heap.hpp"
#include "korvath/lua/proto.hpp"

namespace korvath::lua {

namespace {
uint64_t add_saturating(uint64_t a, int64_t d) {
    if (d < 0) {
        uint64_t m = uint64_t(-(d + 1)) + 1;
        return a > m ? a - m : 0;
    }
    uint64_t r = a + uint64_t(d);
    return r < a ? std::numeric_limits<uint64_t>::max() : r;
}
}  // namespace

void heap_fold_pending(VmHeap& h) {
    int64_t d = h.pool_stats->pending_delta;
    h.pool_stats->pending_delta = 0;
    if (d != 0) h.bytes_in_use = add_saturating(h.bytes_in_use, d);
}

void heap_set_next_threshold(VmHeap& h) {
    heap_fold_pending(h);
    const PoolStats& p = *h.pool_stats;
    uint32_t room = 0xFFFFFFFFu;
    for (int c = 0; c < 6; ++c) {
        uint32_t r;
        if (c == 3)
            r = (p.pages[3] * 1365u - p.counts[3]) * 96u;
        else
            r = p.pages[c] * 131072u - p.counts[c] * kPoolClassSize[c];
        room = std::min(room, r);
    }
    uint32_t u = uint32_t(std::min<uint64_t>(h.bytes_in_use, 0xFFFFFFFFu));
    uint32_t t = uint32_t(std::min<uint64_t>(h.threshold, 0xFFFFFFFFu));
    uint32_t m = std::min(room, uint32_t(t - u));
    h.threshold = uint32_t(u + std::max(u / 4, m));
    h.trigger = h.collect_now ? 0 : h.threshold;
}

void heap_account_strtab_resize(VmHeap& h, uint64_t n) {
    h.bytes_in_use = add_saturating(h.bytes_in_use, int64_t(4 * n) - int64_t(4 * h.strtab_size));
    pool_tally_bytes(*h.pool_stats, 4 * n);
    pool_untally_bytes(*h.pool_stats, 4 * h.strtab_size);
    h.strtab_size = n;
}

void heap_account_buffer(VmHeap& h, uint64_t needed) {
    if (needed <= h.buffer_size) return;
    uint64_t n = std::max<uint64_t>(needed, 32);
    h.bytes_in_use = add_saturating(h.bytes_in_use, int64_t(n) - int64_t(h.buffer_size));
    h.buffer_pool = pool_resize(*h.pool_stats, h.buffer_pool, n);
    h.buffer_size = n;
}

void heap_account_proto(VmHeap& h, const Proto& p) {
    uint64_t i = p.reference_code_size, k = p.reference_constant_count, l = p.local_vars.size(),
             c = p.children.size(), u = p.upvalue_names.size();
    h.bytes_in_use += 72 + 16 * k + 8 * i + 12 * l + 4 * (c + u);
    PoolStats& ps = *h.pool_stats;
    pool_tally(ps, 3);
    for (const auto& child : p.children) heap_account_proto(h, *child);
    const uint64_t counts[6] = {i, i, k, c, l, u};
    const uint64_t sizes[6] = {4, 4, 16, 4, 12, 4};
    for (int a = 0; a < 6; ++a) {
        uint64_t n = counts[a];
        if (n == 0) continue;
        PoolState st{};
        uint64_t s = 4;
        uint64_t prev = 0;
        while (prev < n) {
            st = pool_resize(ps, st, s * sizes[a]);
            prev = s;
            s *= 2;
        }
        st = pool_resize(ps, st, n * sizes[a]);
        (void)st;
    }
}

namespace {
void sweep_chunk_names(VmHeap& h) {
    ChunkRegistry& r = h.chunks;
    std::vector<uint8_t> live(r.names.size(), 0);
    live[0] = 1;
    if (h.current_owner < live.size()) live[h.current_owner] = 1;
    for (uint32_t i = 0; i < h.tables.high; ++i)
        if (h.tables.marks[i] != 0 && h.tables.slots[i].owner < live.size()) live[h.tables.slots[i].owner] = 1;
    for (uint32_t i = 0; i < h.functions.high; ++i) {
        const VmFunction& f = h.functions.slots[i];
        if (h.functions.marks[i] != 0 && !f.is_native && f.proto && f.proto->owner_id < live.size())
            live[f.proto->owner_id] = 1;
    }
    uint64_t count = 0;
    for (size_t i = 0; i < live.size(); ++i) {
        if (live[i]) { ++count; continue; }
        if (r.names[i]) {
            r.index.erase(*r.names[i]);
            r.names[i].reset();
            r.free.push_back(uint32_t(i));
            r.changes += 1;
        }
    }
    r.countdown = std::max<uint64_t>(64, count);
}
}  // namespace

uint32_t heap_register_chunk(VmHeap& h, std::string_view name) {
    ChunkRegistry& r = h.chunks;
    std::string key(name);
    if (auto it = r.index.find(key); it != r.index.end()) return it->second;
    if (r.free.empty()) {
        if (r.countdown > 0) r.countdown -= 1;
        else sweep_chunk_names(h);
    }
    r.next_sequence += 1;
    uint64_t s = r.next_sequence;
    std::pair<uint32_t, uint64_t> parent{h.current_owner,
                                         h.current_owner < r.sequence.size() ? r.sequence[h.current_owner] : 0};
    uint32_t i;
    auto shared = std::make_shared<const std::string>(key);
    if (!r.free.empty()) {
        i = r.free.back();
        r.free.pop_back();
        r.names[i] = shared;
        r.sequence[i] = s;
        r.parent[i] = parent;
    } else {
        r.names.push_back(shared);
        r.sequence.push_back(s);
        r.parent.push_back(parent);
        i = uint32_t(r.names.size() - 1);
    }
    r.index.emplace(std::move(key), i);
    r.changes += 1;
    return i;
}

}  // namespace korvath::lua
