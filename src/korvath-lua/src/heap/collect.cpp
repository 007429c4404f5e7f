// Stop-the-world mark and sweep over the five arenas, with weak tables, dead keys, arena
// shrinking and recomputed Lua 5.0 accounting.

#include <atomic>
#include <cmath>

#include "heap/arena_ops.hpp"
#include "korvath/lua/heap.hpp"
#include "korvath/lua/proto.hpp"

namespace korvath::lua {

namespace {

std::atomic<uint32_t> g_collection_number{1};

struct Marker {
    VmHeap& h;
    std::vector<VmValue> stack;
    std::vector<uint32_t> upvals;
    std::vector<uint32_t> weak_tables;
    std::vector<std::pair<uint32_t, uint32_t>> dead_key_candidates;
    uint32_t number = 0;
    uint64_t proto_bytes = 0;
    std::array<uint32_t, 6> counts{};
    StrRef mode_name;

    void tally(uint64_t bytes) {
        int c = pool_class_of(bytes);
        if (c >= 0) counts[size_t(c)] += 1;
    }

    static uint64_t cap_of(uint64_t n) {
        uint64_t c = 4;
        while (c < n) c *= 2;
        return c;
    }

    void mark_proto(Proto& p) {
        if (p.marked_collection == number) return;
        p.marked_collection = number;
        uint64_t i = p.reference_code_size, k = p.reference_constant_count, l = p.local_vars.size(),
                 c = p.children.size(), u = p.upvalue_names.size();
        proto_bytes += 72 + 16 * k + 8 * i + 12 * l + 4 * (c + u);
        counts[3] += 1;
        const uint64_t ns[6] = {i, i, k, c, l, u};
        const uint64_t es[6] = {4, 4, 16, 4, 12, 4};
        for (int a = 0; a < 6; ++a)
            if (ns[a] > 0) tally(cap_of(ns[a]) * es[a]);
        for (VmValue v : p.constants)
            if (v.is_collectable()) stack.push_back(v);
        for (VmValue v : p.debug_names) stack.push_back(v);
        for (auto& ch : p.children) mark_proto(*ch);
    }

    void mark_string(VmValue v) {
        uint32_t i = v.string_index();
        if (i < h.strings.high && h.strings.marks[i] == 1) h.strings.marks[i] = 2;
    }

    void traverse_table(uint32_t ti) {
        VmTable& t = h.tables.slots[ti];
        bool weak_k = false, weak_v = false;
        if (t.has_metatable) {
            stack.push_back(vm_table_value(t.metatable));
            const VmTable& mt = h.tables.at(t.metatable);
            VmValue mode = table_get_str(mt, mode_name.value());
            if (mode.is_string()) {
                std::string_view m = h.str(mode);
                weak_k = m.find('k') != std::string_view::npos;
                weak_v = m.find('v') != std::string_view::npos;
            }
            if (weak_k || weak_v) weak_tables.push_back(ti);
        }
        for (VmValue v : t.array) {
            if (!v.is_collectable()) continue;
            if (v.is_string()) mark_string(v);
            else if (!weak_v) stack.push_back(v);
        }
        for (uint32_t n = 0; n < t.nodes.size(); ++n) {
            const TableNode& node = t.nodes[n];
            if (node.value.is_nil()) {
                if (weak_k && node.key.is_string()) mark_string(node.key);
                else if (node.dead_key == 0 && node.key.is_collectable()) dead_key_candidates.push_back({ti, n});
                continue;
            }
            if (node.key.is_string()) mark_string(node.key);
            else if (node.key.is_collectable() && !weak_k) stack.push_back(node.key);
            if (node.value.is_string()) mark_string(node.value);
            else if (node.value.is_collectable() && !weak_v) stack.push_back(node.value);
        }
        t.weak_mode = uint8_t((weak_k ? 1 : 0) | (weak_v ? 2 : 0));
    }

    void run() {
        for (;;) {
            if (!upvals.empty()) {
                uint32_t i = upvals.back();
                upvals.pop_back();
                if (i < h.upvalues.high && h.upvalues.marks[i] == 1) {
                    h.upvalues.marks[i] = 2;
                    const VmUpvalue& u = h.upvalues.slots[i];
                    if (u.state == 1) stack.push_back(VmValue{u.payload});
                }
                continue;
            }
            if (stack.empty()) break;
            VmValue v = stack.back();
            stack.pop_back();
            if (!v.is_collectable()) continue;
            switch (v.tag()) {
            case 2: mark_string(v); break;
            case 5: {
                uint32_t i = v.index();
                if (i >= h.userdata.high || h.userdata.marks[i] != 1) break;
                h.userdata.marks[i] = 2;
                const VmUserdata& u = h.userdata.slots[i];
                if (u.has_metatable) stack.push_back(vm_table_value(u.metatable));
                break;
            }
            case 4: {
                uint32_t i = v.index();
                if (i >= h.functions.high || h.functions.marks[i] != 1) break;
                h.functions.marks[i] = 2;
                VmFunction& f = h.functions.slots[i];
                stack.push_back(vm_table_value(f.env));
                if (f.is_native) {
                    for (VmValue u : f.upvalues) stack.push_back(u);
                } else {
                    for (uint32_t u : f.upvalue_indexes) upvals.push_back(u);
                    if (f.proto) mark_proto(*f.proto);
                }
                break;
            }
            case 3: {
                uint32_t i = v.index();
                if (i >= h.tables.high || h.tables.marks[i] != 1) break;
                h.tables.marks[i] = 2;
                traverse_table(i);
                break;
            }
            default: break;
            }
        }
    }

    bool dead(VmValue v) const {
        uint32_t i = v.index();
        switch (v.tag()) {
        case 3: return i >= h.tables.high || h.tables.marks[i] != 2;
        case 4: return i >= h.functions.high || h.functions.marks[i] != 2;
        case 5: return i >= h.userdata.high || h.userdata.marks[i] != 2;
        case 2: {
            uint32_t s = v.string_index();
            return s >= h.strings.high || h.strings.marks[s] != 2;
        }
        default: return false;
        }
    }
};

template <typename S, typename Live, typename Free>
void sweep_arena(Arena<S>& a, Live&& on_live, Free&& on_free) {
    uint32_t highest = 0;
    bool any = false;
    for (uint32_t i = 0; i < a.high; ++i) {
        if (a.marks[i] == 2) {
            a.marks[i] = 1;
            on_live(a.slots[i]);
            highest = i;
            any = true;
        } else if (a.marks[i] == 1) {
            on_free(a.slots[i]);
            a.marks[i] = 0;
        }
    }
    a.high = any ? highest + 1 : 0;
    a.free.clear();
    for (uint32_t i = a.high; i-- > 0;)
        if (a.marks[i] == 0) a.free.push_back(i);
    uint32_t c = a.capacity();
    while (c > 64 && c / 4 >= a.high) c /= 2;
    if (c < a.capacity()) {
        a.slots.resize(c);
        a.marks.resize(c);
        a.mask = c - 1;
    }
}

}  // namespace

uint64_t heap_collect(VmHeap& h, const std::vector<VmValue>& roots, const std::vector<uint32_t>& root_upvalues,
                      const std::vector<RetainedClosure>& retained, StrRef mode_name,
                      const std::vector<PoolState>& vm_pools) {
    h.collect_now = 0;
    h.trigger = h.threshold;
    Marker m{h, roots, root_upvalues, {}, {}, g_collection_number.fetch_add(1) + 1, 0, {}, mode_name};
    m.stack.push_back(h.memory_error.value());
    for (const RetainedClosure& rc : retained) {
        if (rc.proto) m.mark_proto(*rc.proto);
        for (uint32_t u : rc.upvalues) m.upvals.push_back(u);
    }
    m.run();

    for (auto [ti, n] : m.dead_key_candidates) {
        TableNode& node = h.tables.slots[ti].nodes[n];
        if (node.key.is_collectable() && m.dead(node.key)) node.dead_key = 1;
    }
    for (uint32_t ti : m.weak_tables) {
        VmTable& t = h.tables.slots[ti];
        bool wk = t.weak_mode & 1, wv = t.weak_mode & 2;
        auto object_dead = [&](VmValue v) { return v.is_collectable() && !v.is_string() && m.dead(v); };
        if (wv)
            for (VmValue& v : t.array)
                if (object_dead(v)) v = kNil;
        for (TableNode& node : t.nodes) {
            if ((wk && object_dead(node.key)) || (wv && object_dead(node.value))) {
                node.value = kNil;
                if (node.key.is_collectable()) {
                    node.key = VmValue{kQuietNaN};
                    node.dead_key = 0;
                }
                t.next_key = kNil;
            }
        }
    }

    uint64_t totals = 0;
    sweep_arena(
        h.tables,
        [&](VmTable& t) {
            totals += table_accounted_size(t.array_size(), t.node_log2);
            m.counts[1] += 1;
            if (t.array_pool.kind == 1) m.counts[t.array_pool.klass] += 1;
            if (t.node_log2 > 0) m.tally(uint64_t(40) << t.node_log2);
        },
        [&](VmTable& t) { table_reset(t); });
    sweep_arena(
        h.functions,
        [&](VmFunction& f) {
            uint64_t s = f.is_native ? 16 + 16 * f.upvalues.size() : 36 + 4 * f.upvalue_indexes.size();
            totals += s;
            m.tally(s);
        },
        [&](VmFunction& f) {
            if (f.is_native && f.host_callable) h.dead_natives.push_back(std::move(f));
            reset_to_stub(f);
        });
    sweep_arena(
        h.upvalues, [&](VmUpvalue&) { totals += 32; m.counts[1] += 1; },
        [&](VmUpvalue& u) { u = VmUpvalue{}; });
    sweep_arena(
        h.userdata, [&](VmUserdata&) { totals += 16; m.counts[0] += 1; },
        [&](VmUserdata& u) { u = VmUserdata{}; });
    uint64_t live_before = h.strings.high - h.strings.free.size();
    sweep_arena(
        h.strings,
        [&](StrEntry& s) {
            uint64_t n = s.text.view().size() + 17;
            totals += n;
            m.tally(n);
        },
        [&](StrEntry& s) { s.text = CompactStr(); });
    uint64_t live = h.strings.high - h.strings.free.size();
    if (live < h.string_limit) h.string_trigger = uint32_t(live + (h.string_limit - live) / 2);
    if (live != live_before) heap_rebuild_intern_index(h);

    h.bytes_in_use = totals + m.proto_bytes + 4 * h.strtab_size + h.buffer_size;
    m.tally(4 * h.strtab_size);
    if (h.buffer_pool.kind == 1) m.counts[h.buffer_pool.klass] += 1;
    for (PoolState s : vm_pools)
        if (s.kind == 1) m.counts[s.klass] += 1;
    PoolStats& p = *h.pool_stats;
    for (int c = 0; c < 6; ++c) {
        uint32_t need = (m.counts[c] + kPoolBlocksPerPage[c] - 1) / kPoolBlocksPerPage[c];
        p.pages[c] = std::max(p.pages[c], need);
        p.counts[c] = m.counts[c];
    }
    if (h.strtab_size > 64 && live < h.strtab_size / 4) heap_account_strtab_resize(h, h.strtab_size / 2);
    if (h.buffer_size > 64) {
        uint64_t n = h.buffer_size / 2;
        h.bytes_in_use -= std::min(h.bytes_in_use, h.buffer_size - n);
        h.buffer_pool = pool_resize(p, h.buffer_pool, n);
        h.buffer_size = n;
    }
    return h.bytes_in_use;
}

}  // namespace korvath::lua
