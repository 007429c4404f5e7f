// Raw table operations with the Lua 5.0 layout: main positions, collision rule, free pointer,
// array-size computation and iteration order.

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "korvath/lua/heap.hpp"
#include "korvath/lua/table.hpp"

namespace korvath::lua {

const char* table_set_error_text(TableSetError e) {
    switch (e) {
    case TableSetError::Nil: return "table index is nil";
    case TableSetError::NaN: return "table index is NaN";
    case TableSetError::Overflow: return "table overflow";
    }
    return "table overflow";
}

VmTable table_new(uint32_t n, uint8_t k) {
    VmTable t;
    t.array.assign(n, kNil);
    t.nodes.assign(size_t(1) << k);
    t.node_log2 = k;
    t.free_pos = (uint64_t(1) << k) - 1;
    return t;
}

void table_reset(VmTable& t) {
    t.array.clear();
    if (t.array.capacity() > 16) t.array.shrink_to_fit();
    t.nodes.assign(1);
    t.has_metatable = false;
    t.metatable = 0;
    t.explicit_size.reset();
    t.free_pos = 0;
    t.next_key = kNil;
    t.pool_stats = nullptr;
    t.owner = 0;
    t.next_pos = 0;
    t.array_pool = {};
    t.node_log2 = 0;
    t.weak_mode = 0;
}

uint8_t size_bits(uint64_t n) {
    if (n == 0) return 0;
    if (n > 0xFFFFFFFFull) n = 0xFFFFFFFFull;
    return uint8_t(std::bit_width(n));
}

uint64_t table_accounted_size(uint32_t n, uint8_t k) {
    return 32 + 16 * uint64_t(n) + (k > 0 ? 40 * (uint64_t(1) << k) : 0);
}

bool number_is_int_key(double x, int32_t& out) {
    int32_t i;
    if (x != x) i = 0;
    else if (x <= -2147483648.0) i = INT32_MIN;
    else if (x >= 2147483647.0) i = INT32_MAX;
    else i = int32_t(x);
    out = i;
    return double(i) == x;
}

namespace {

inline uint32_t main_position(const VmTable& t, VmValue key) {
    uint32_t mask = t.node_mask();
    if (key.is_number()) {
        uint64_t b = std::bit_cast<uint64_t>(key.as_number() + 1.0);
        return (uint32_t(b) + uint32_t(b >> 32)) % (mask | 1);
    }
    switch (key.tag()) {
    case 1: return key.as_bool() ? (1 & mask) : 0;
    case 2: return key.string_hash23() & mask;
    default: return uint32_t(key.bits) % (mask | 1);
    }
}

inline bool keys_match(VmValue node_key, VmValue key) {
    if (key.is_number()) return node_key.is_number() && node_key.as_number() == key.as_number();
    return node_key.bits == key.bits;
}

SlotRef chain_find(const VmTable& t, VmValue key) {
    int32_t n = int32_t(main_position(t, key));
    do {
        const TableNode& node = t.nodes[size_t(n)];
        if (keys_match(node.key, key)) return SlotRef::hash(uint32_t(n));
        n = node.next;
    } while (n >= 0);
    return SlotRef::absent();
}

bool rehash(VmTable& t);

}  // namespace

SlotRef table_find_int(const VmTable& t, int32_t k) {
    if (k >= 1 && uint32_t(k) <= t.array.size()) return SlotRef::array(uint32_t(k - 1));
    return chain_find(t, vm_number(double(k)));
}

SlotRef table_find_str(const VmTable& t, VmValue key) {
    int32_t n = int32_t(key.string_hash23() & t.node_mask());
    do {
        const TableNode& node = t.nodes[size_t(n)];
        if (node.key.bits == key.bits) return SlotRef::hash(uint32_t(n));
        n = node.next;
    } while (n >= 0);
    return SlotRef::absent();
}

SlotRef table_find_slot(const VmTable& t, VmValue key) {
    if (key.is_number()) {
        int32_t k;
        if (number_is_int_key(key.as_number(), k)) return table_find_int(t, k);
        if (key.as_number() != key.as_number()) return SlotRef::absent();
        return chain_find(t, key);
    }
    if (key.is_nil()) return SlotRef::absent();
    if (key.is_string()) return table_find_str(t, key);
    return chain_find(t, key);
}

VmValue table_get_int(const VmTable& t, int32_t k) {
    if (k >= 1 && uint32_t(k) <= t.array.size()) return t.array[size_t(k - 1)];
    return table_slot_value(t, chain_find(t, vm_number(double(k))));
}

VmValue table_get(const VmTable& t, VmValue key) { return table_slot_value(t, table_find_slot(t, key)); }

VmValue table_get_str(const VmTable& t, VmValue key) { return table_slot_value(t, table_find_str(t, key)); }

std::variant<SlotRef, TableSetError> table_slot_for_set(VmTable& t, VmValue key) {
    SlotRef s = table_find_slot(t, key);
    if (s.kind == SlotRef::Array) return s;
    if (s.kind == SlotRef::Hash && t.nodes[s.index].dead_key == 0) return s;
    if (key.is_nil()) return TableSetError::Nil;
    if (key.is_number() && key.as_number() != key.as_number()) return TableSetError::NaN;
    return table_new_key(t, key);
}

std::variant<SlotRef, TableSetError> table_new_key(VmTable& t, VmValue key) {
    t.next_key = kNil;
    uint32_t mp = main_position(t, key);
    uint32_t target = mp;
    if (!t.nodes[mp].value.is_nil()) {
        uint32_t other = main_position(t, t.nodes[mp].key);
        uint32_t f = uint32_t(t.free_pos);
        if (other == mp) {
            t.nodes[f].next = t.nodes[mp].next;
            t.nodes[mp].next = int32_t(f);
            target = f;
        } else {
            uint32_t p = other;
            while (t.nodes[p].next != int32_t(mp)) p = uint32_t(t.nodes[p].next);
            t.nodes[p].next = int32_t(f);
            t.nodes[f] = t.nodes[mp];
            t.nodes[mp].next = -1;
            t.nodes[mp].value = kNil;
            target = mp;
        }
    }
    t.nodes[target].key = key;
    t.nodes[target].dead_key = 0;
    for (;;) {
        if (t.nodes[t.free_pos].key.is_nil()) return SlotRef::hash(target);
        if (t.free_pos == 0) break;
        t.free_pos -= 1;
    }
    // No free node left: rehash with the new key counted.
    t.nodes[target].value = kFalse;
    if (!rehash(t)) return TableSetError::Overflow;
    SlotRef s = table_find_slot(t, key);
    if (!s.found()) {
        std::fputs("korvath-lua: a rehash keeps the new key\n", stderr);
        std::abort();
    }
    table_slot(t, s) = kNil;
    return s;
}

namespace {

int slice_of(uint64_t k) {  // 1 -> 0; 2^(j-1)+1 .. 2^j -> j
    if (k <= 1) return 0;
    return int(std::bit_width(k - 1));
}

void count_int_key(VmValue key, uint32_t* nums, uint64_t& candidates) {
    if (!key.is_number()) return;
    int32_t k;
    if (!number_is_int_key(key.as_number(), k)) return;
    if (k < 1 || k > (1 << 24)) return;
    nums[slice_of(uint64_t(k))] += 1;
    candidates += 1;
}

bool rehash(VmTable& t) {
    uint32_t nums[25] = {};
    uint64_t total = 0, candidates = 0;
    for (uint32_t i = 0; i < t.array.size(); ++i) {
        if (t.array[i].is_nil()) continue;
        total += 1;
        nums[slice_of(i + 1)] += 1;
        candidates += 1;
    }
    for (const TableNode& n : t.nodes) {
        if (n.value.is_nil()) continue;
        total += 1;
        count_int_key(n.key, nums, candidates);
    }
    uint64_t a = nums[0];
    uint64_t na = a;
    int n = a == 0 ? -1 : 0;
    for (int i = 1; i <= 24 && a < candidates && candidates >= (uint64_t(1) << (i - 1)); ++i) {
        if (nums[i] > 0) {
            a += nums[i];
            if (a >= (uint64_t(1) << (i - 1))) {
                n = i;
                na = a;
            }
        }
    }
    uint32_t new_array = n < 0 ? 0 : (uint32_t(1) << n);
    uint64_t hcount = total - na;
    uint8_t new_log2 = hcount == 0 ? 0 : uint8_t(std::bit_width(hcount));
    uint32_t old_array = t.array_size();
    uint8_t old_log2 = t.node_log2;
    if (new_log2 >= 25) {
        if (new_array > old_array) t.array.resize(new_array, kNil);
        return false;
    }
    t.next_key = kNil;
    NodeStore old_nodes = std::move(t.nodes);
    if (new_array > old_array) t.array.resize(new_array, kNil);
    t.nodes.assign(size_t(1) << new_log2);
    t.node_log2 = new_log2;
    t.free_pos = t.nodes.size() - 1;
    if (new_array < old_array) {
        std::vector<VmValue> removed(t.array.begin() + new_array, t.array.end());
        t.array.resize(new_array);
        for (uint32_t i = 0; i < removed.size(); ++i) {
            if (removed[i].is_nil()) continue;
            auto r = table_new_key(t, vm_number(double(new_array + i + 1)));
            if (!std::holds_alternative<SlotRef>(r)) {
                std::fputs("korvath-lua: the new hash part has room for every key\n", stderr);
                std::abort();
            }
            table_slot(t, std::get<SlotRef>(r)) = removed[i];
        }
    }
    for (size_t i = old_nodes.size(); i-- > 0;) {
        const TableNode& on = old_nodes[i];
        if (on.value.is_nil()) continue;
        auto r = table_slot_for_set(t, on.key);
        if (std::holds_alternative<SlotRef>(r)) table_slot(t, std::get<SlotRef>(r)) = on.value;
    }
    if (t.pool_stats != nullptr) {
        PoolStats& p = *t.pool_stats;
        p.pending_delta += int64_t(table_accounted_size(new_array, new_log2)) -
                           int64_t(table_accounted_size(old_array, old_log2));
        if (new_array > old_array) t.array_pool = pool_resize(p, t.array_pool, uint64_t(16) * new_array);
        if (new_log2 > 0) pool_tally_bytes(p, uint64_t(40) << new_log2);
        if (new_array < old_array) t.array_pool = pool_resize(p, t.array_pool, uint64_t(16) * new_array);
        if (old_log2 > 0) pool_untally_bytes(p, uint64_t(40) << old_log2);
    }
    return true;
}

}  // namespace

std::optional<TableSetError> table_set(VmTable& t, VmValue key, VmValue value) {
    auto r = table_slot_for_set(t, key);
    if (auto* e = std::get_if<TableSetError>(&r)) return *e;
    table_slot(t, std::get<SlotRef>(r)) = value;
    return std::nullopt;
}

uint64_t table_length(const VmTable& t) {
    uint64_t j = t.array.size();
    if (j > 0 && t.array[j - 1].is_nil()) {
        uint64_t lo = 0, hi = j;
        while (hi - lo > 1) {
            uint64_t m = (lo + hi) / 2;
            if (t.array[m - 1].is_nil()) hi = m;
            else lo = m;
        }
        return lo;
    }
    if (t.node_log2 == 0) return j;
    auto at = [&](uint64_t k) { return table_get(t, vm_number(double(k))); };
    uint64_t i = j, k = j + 1;
    while (!at(k).is_nil()) {
        if (k > 1073741823ull) {
            uint64_t n = 0;
            while (!at(n + 1).is_nil()) ++n;
            return n;
        }
        i = k;
        k *= 2;
    }
    while (k - i > 1) {
        uint64_t m = (i + k) / 2;
        if (at(m).is_nil()) k = m;
        else i = m;
    }
    return i;
}

TableNextResult table_next(VmTable& t, VmValue key) {
    int64_t p;
    uint32_t asize = t.array_size();
    if (key.is_nil()) {
        p = -1;
    } else if (key.bits == t.next_key.bits && !t.next_key.is_nil()) {
        p = t.next_pos;
    } else {
        int32_t k;
        if (key.is_number() && number_is_int_key(key.as_number(), k) && k >= 1 && uint32_t(k) <= asize) {
            p = k - 1;
        } else {
            SlotRef s = table_find_slot(t, key);
            if (!s.found()) return {TableNextResult::InvalidKey};
            p = s.kind == SlotRef::Array ? int64_t(s.index) : int64_t(asize) + s.index;
        }
    }
    for (int64_t i = p + 1; i < int64_t(asize); ++i) {
        if (!t.array[size_t(i)].is_nil()) {
            t.next_key = vm_number(double(i + 1));
            t.next_pos = uint32_t(i);
            return {TableNextResult::Pair, t.next_key, t.array[size_t(i)]};
        }
    }
    int64_t start = p + 1 - int64_t(asize);
    if (start < 0) start = 0;
    for (size_t n = size_t(start); n < t.nodes.size(); ++n) {
        if (!t.nodes[n].value.is_nil()) {
            t.next_key = t.nodes[n].key;
            t.next_pos = uint32_t(asize + n);
            return {TableNextResult::Pair, t.nodes[n].key, t.nodes[n].value};
        }
    }
    return {TableNextResult::End};
}

}  // namespace korvath::lua
