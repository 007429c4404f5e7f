// The object heap: arenas, string interning, userdata, pool statistics.

#include <atomic>
#include <cstdlib>

#include "heap/arena_ops.hpp"
#include "korvath/lua/proto.hpp"
#include "korvath/lua/heap.hpp"

namespace korvath::lua {

namespace {
std::atomic<uint64_t> g_heap_serial{1};
}

CompactStr::CompactStr(std::string_view s) {
    std::memset(raw_, 0, sizeof raw_);
    if (s.size() <= 22) {
        raw_[1] = uint8_t(s.size());
        if (!s.empty()) std::memcpy(raw_ + 2, s.data(), s.size());
    } else {
        raw_[0] = 1;
        char* p = static_cast<char*>(std::malloc(s.size()));
        if (p == nullptr) std::abort();
        std::memcpy(p, s.data(), s.size());
        uint64_t len = s.size();
        std::memcpy(raw_ + 8, &p, sizeof p);
        std::memcpy(raw_ + 16, &len, sizeof len);
    }
}

CompactStr& CompactStr::operator=(CompactStr&& o) noexcept {
    if (this != &o) {
        this->~CompactStr();
        std::memcpy(raw_, o.raw_, sizeof raw_);
        std::memset(o.raw_, 0, sizeof raw_);
    }
    return *this;
}

CompactStr::~CompactStr() {
    if (raw_[0] == 1) {
        char* p;
        std::memcpy(&p, raw_ + 8, sizeof p);
        std::free(p);
        std::memset(raw_, 0, sizeof raw_);
    }
}

std::string_view CompactStr::view() const {
    if (raw_[0] == 1) {
        const char* p;
        uint64_t len;
        std::memcpy(&p, raw_ + 8, sizeof p);
        std::memcpy(&len, raw_ + 16, sizeof len);
        return {p, size_t(len)};
    }
    return {reinterpret_cast<const char*>(raw_ + 2), raw_[1]};
}

uint32_t lua_string_hash(std::string_view s) {
    uint32_t n = uint32_t(s.size());
    uint32_t h = n;
    size_t step = (s.size() >> 5) + 1;
    for (size_t i = s.size(); i >= step; i -= step)
        h = h ^ ((h << 5) + (h >> 2) + uint8_t(s[i - 1]));
    return h;
}

// ---- pool statistics ----

int pool_class_of(uint64_t bytes) {
    for (int c = 0; c < 6; ++c)
        if (bytes <= kPoolClassSize[c]) return c;
    return -1;
}

void pool_tally(PoolStats& p, uint32_t c) {
    if (uint64_t(p.counts[c]) >= uint64_t(p.pages[c]) * kPoolBlocksPerPage[c]) p.pages[c] += 1;
    p.counts[c] += 1;
}

void pool_untally(PoolStats& p, uint32_t c) {
    if (p.counts[c] > 0) p.counts[c] -= 1;
}

void pool_tally_bytes(PoolStats& p, uint64_t bytes) {
    int c = pool_class_of(bytes);
    if (c >= 0) pool_tally(p, uint32_t(c));
}

void pool_untally_bytes(PoolStats& p, uint64_t bytes) {
    int c = pool_class_of(bytes);
    if (c >= 0) pool_untally(p, uint32_t(c));
}

PoolState pool_resize(PoolStats& p, PoolState cur, uint64_t new_size) {
    int nc = pool_class_of(new_size);
    switch (cur.kind) {
    case 0:
        if (new_size == 0) return {0, 5};
        if (nc >= 0) { pool_tally(p, uint32_t(nc)); return {1, uint8_t(nc)}; }
        return {2, 5};
    case 1:
        if (new_size == 0) { pool_untally(p, cur.klass); return {0, cur.klass}; }
        if (new_size <= kPoolClassSize[cur.klass]) return cur;
        if (nc >= 0) {
            pool_tally(p, uint32_t(nc));
            pool_untally(p, cur.klass);
            return {1, uint8_t(nc)};
        }
        pool_untally(p, cur.klass);
        return {2, 5};
    default:
        if (new_size == 0) return {0, cur.klass};
        return cur;
    }
}

// ---- heap ----

VmHeap::VmHeap() : functions(dead_function()) {
    intern_index.assign(128, 0xFFFFFFFFu);
    heap_serial = g_heap_serial.fetch_add(1);
    chunks.names.push_back(std::make_shared<const std::string>("=[host]"));
    chunks.sequence.push_back(0);
    chunks.parent.push_back({0, 0});
    pool_tally(*pool_stats, 4);
    memory_error = heap_intern(*this, "not enough memory");
}

StrRef heap_out_of_memory(VmHeap& h) {
    h.collect_now = 1;
    h.out_of_memory = 1;
    h.trigger = 0;
    return h.memory_error;
}

namespace {

inline uint32_t probe_start(uint32_t hash, size_t cap) {
    return uint32_t(((uint64_t(hash) * 0x9E3779B9ull) & 0xFFFFFFFFull) >> 7) & uint32_t(cap - 1);
}

void rebuild_intern_index(VmHeap& h, size_t cap) {
    h.intern_index.assign(cap, 0xFFFFFFFFu);
    for (uint32_t i = 0; i < h.strings.high; ++i) {
        if (h.strings.marks[i] == 0) continue;
        uint32_t hash = h.strings.slots[i].hash;
        uint32_t pos = probe_start(hash, cap);
        while (h.intern_index[pos] != 0xFFFFFFFFu) pos = (pos + 1) & uint32_t(cap - 1);
        h.intern_index[pos] = ((hash & 0xFF) << 24) | i;
    }
}

}  // namespace

void heap_rebuild_intern_index(VmHeap& h) { rebuild_intern_index(h, h.intern_index.size()); }

StrRef heap_intern(VmHeap& h, std::string_view bytes) {
    uint32_t hash = lua_string_hash(bytes);
    size_t cap = h.intern_index.size();
    uint32_t pos = probe_start(hash, cap);
    uint32_t top8 = hash & 0xFF;
    for (;;) {
        uint32_t cell = h.intern_index[pos];
        if (cell == 0xFFFFFFFFu) break;
        if ((cell >> 24) == top8) {
            const StrEntry& e = h.strings.slots[(cell & 0xFFFFFF) & h.strings.mask];
            if (e.hash == hash && e.text.view() == bytes) return {cell & 0xFFFFFF, hash & 0x7FFFFF};
        }
        pos = (pos + 1) & uint32_t(cap - 1);
    }
    if (h.strings.free.empty()) {
        if (h.strings.high >= h.string_limit) return heap_out_of_memory(h);
        if (h.strings.high >= h.string_trigger) {
            h.collect_now = 1;
            h.trigger = 0;
            h.string_trigger = h.strings.high + (h.string_limit - h.strings.high) / 2;
        }
    }
    if (bytes.size() > 2147483647ull) return heap_out_of_memory(h);
    h.bytes_in_use += bytes.size() + 17;
    pool_tally_bytes(*h.pool_stats, bytes.size() + 17);
    uint32_t slot = arena_take(h.strings, StrEntry{});
    h.strings.slots[slot].text = CompactStr(bytes);
    h.strings.slots[slot].hash = hash;
    h.intern_index[pos] = (top8 << 24) | slot;
    uint64_t live = h.strings.high - h.strings.free.size();
    if (2 * live > h.intern_index.size()) rebuild_intern_index(h, h.intern_index.size() * 2);
    if (live > h.strtab_size) heap_account_strtab_resize(h, h.strtab_size * 2);
    return {slot, hash & 0x7FFFFF};
}

uint32_t heap_new_userdata(VmHeap& h, VmUserdata u) {
    h.bytes_in_use += 16;
    pool_tally(*h.pool_stats, 0);
    uint32_t slot = arena_take(h.userdata, VmUserdata{});
    h.userdata.slots[slot] = u;
    return slot;
}

uint32_t heap_new_table(VmHeap& h, uint32_t n, uint8_t k) {
    static const VmTable kEmpty = table_new(0, 0);
    uint32_t slot = arena_take(h.tables, kEmpty);
    // A free slot holds the empty table: fill it in place.
    VmTable& t = h.tables.slots[slot];
    t.array.assign(n, kNil);
    if (k > 0) t.nodes.assign(size_t(1) << k);
    t.node_log2 = k;
    t.free_pos = (uint64_t(1) << k) - 1;
    t.owner = h.current_owner;
    t.pool_stats = h.pool_stats.get();
    h.bytes_in_use += table_accounted_size(n, k);
    PoolStats& p = *h.pool_stats;
    pool_tally(p, 1);
    t.array_pool = n == 0 ? PoolState{0, 5} : pool_resize(p, PoolState{0, 0}, uint64_t(16) * n);
    if (k > 0) pool_tally_bytes(p, uint64_t(40) << k);
    return slot;
}

uint32_t heap_new_function(VmHeap& h, VmFunction f) {
    uint64_t size = f.is_native ? 16 + 16 * f.upvalues.size() : 36 + 4 * f.upvalue_indexes.size();
    h.bytes_in_use += size;
    pool_tally_bytes(*h.pool_stats, size);
    static const VmFunction kStub = dead_function();
    uint32_t slot = arena_take(h.functions, kStub);
    h.functions.slots[slot] = std::move(f);
    return slot;
}

uint32_t heap_new_upvalue(VmHeap& h, VmUpvalue u) {
    h.bytes_in_use += 32;
    pool_tally(*h.pool_stats, 1);
    uint32_t slot = arena_take(h.upvalues, VmUpvalue{});
    h.upvalues.slots[slot] = u;
    return slot;
}

VmFunction dead_function() { return VmFunction{}; }

void reset_to_stub(VmFunction& f) {
    f.is_native = 1;
    f.slow_entry = 0;
    f.frame_size = 0;
    f.num_params = 0;
    f.high_water = 0;
    f.env = 0;
    f.entry = &dead_function_stub;
    f.name = "?";
    f.host_callable.reset();
    f.upvalues.clear();
    f.upvalue_indexes.clear();
    f.proto.reset();
    f.code = nullptr;
    f.constants = nullptr;
    f.owner_id = 0;
}

uint32_t heap_new_script_closure(VmHeap& h, const std::shared_ptr<Proto>& p, const uint32_t* upvalues, size_t count,
                                 uint32_t env) {
    uint64_t size = 36 + 4 * count;
    h.bytes_in_use += size;
    pool_tally_bytes(*h.pool_stats, size);
    static const VmFunction kStub = dead_function();
    uint32_t slot = arena_take(h.functions, kStub);
    VmFunction& f = h.functions.slots[slot];
    f.is_native = 0;
    f.slow_entry = (p->is_vararg || p->raises_stack_mark) ? 1 : 0;
    f.frame_size = p->frame_size;
    f.num_params = p->num_params;
    f.high_water = p->high_water;
    f.env = env;
    f.upvalue_indexes.assign(upvalues, upvalues + count);
    f.proto = p;
    f.code = p->code.data();
    f.constants = p->constants.data();
    f.owner_id = p->owner_id;
    return slot;
}

}  // namespace korvath::lua
