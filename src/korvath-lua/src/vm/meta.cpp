// Slow paths: index and assignment chains, arithmetic with coercion and metamethods,
// comparisons, concatenation and the numeric-for checks.

#include <cmath>

#include <fmt/format.h>

#include "vm/internal.hpp"

namespace korvath::lua {

std::optional<uint32_t> vm_get_metatable(LuaVm& vm, VmValue v) {
    if (v.is_table()) {
        const VmTable& t = vm.heap.table(v);
        if (t.has_metatable) return t.metatable;
    } else if (v.is_userdata()) {
        const VmUserdata& u = vm.heap.user(v);
        if (u.has_metatable) return u.metatable;
    }
    return std::nullopt;
}

VmValue vm_get_metafield(LuaVm& vm, VmValue v, EventName e) {
    auto mt = vm_get_metatable(vm, v);
    if (!mt) return kNil;
    return table_get_str(vm.heap.table(*mt), vm.event(e));
}

VmResult<VmValue> vm_call_metamethod(LuaVm& vm, VmValue handler, VmValue a, VmValue b) {
    uint64_t old_top = vm.top;
    vm_ensure_stack(vm, vm.top + 4);
    uint64_t func = vm.top;
    vm.stack[func] = handler;
    vm.stack[func + 1] = a;
    vm.stack[func + 2] = b;
    vm.top = func + 3;
    auto r = vm_call(vm, func, 2, 1);
    if (!r) return VmError(r.error());
    VmValue res = vm.stack[func];
    vm.top = old_top;
    return res;
}

VmResult<std::optional<VmValue>> vm_try_bin_metamethod(LuaVm& vm, VmValue a, VmValue b, EventName ev) {
    VmValue h = vm_get_metafield(vm, a, ev);
    if (h.is_nil()) h = vm_get_metafield(vm, b, ev);
    if (h.is_nil()) return std::optional<VmValue>{};
    auto r = vm_call_metamethod(vm, h, a, b);
    if (!r) return VmError(r.error());
    return std::optional<VmValue>{*r};
}

VmResult<VmValue> vm_get_table(LuaVm& vm, VmValue object, VmValue key, int reg_kind, int reg) {
    VmValue h;
    if (object.is_table()) {
        VmTable& t = vm.heap.table(object);
        VmValue v = table_get(t, key);
        if (!v.is_nil()) return v;
        if (!t.has_metatable) return kNil;
        h = table_get_str(vm.heap.table(t.metatable), vm.event(EvIndex));
        if (h.is_nil()) return kNil;
    } else if (object.is_userdata()) {
        h = vm_get_metafield(vm, object, EvIndex);
        if (h.is_nil()) return VmError(vm_type_error(vm, object, reg_kind, reg, "index"));
    } else {
        return VmError(vm_type_error(vm, object, reg_kind, reg, "index"));
    }
    VmValue cur = object;
    for (int counter = 99;;) {
        if (h.is_function()) return vm_call_metamethod(vm, h, cur, key);
        if (h.is_table()) {
            VmTable& t = vm.heap.table(h);
            VmValue v = table_get(t, key);
            if (!v.is_nil()) return v;
            if (!t.has_metatable) return kNil;
            VmValue next = table_get_str(vm.heap.table(t.metatable), vm.event(EvIndex));
            if (next.is_nil()) return kNil;
            cur = h;
            h = next;
        } else if (h.is_userdata() && !vm_get_metafield(vm, h, EvIndex).is_nil()) {
            cur = h;
            h = vm_get_metafield(vm, h, EvIndex);
        } else {
            return VmError(vm_type_error(vm, h, 0, 0, "index"));
        }
        if (--counter == 0) return VmError(vm_run_error(vm, "loop in gettable"));
    }
}

std::optional<VmValue> vm_index_chain_fast(LuaVm& vm, uint32_t table, VmValue key) {
    uint32_t t = table;
    for (int hop = 0; hop < 4; ++hop) {
        const VmTable& tt = vm.heap.table(t);
        if (!tt.has_metatable) return kNil;
        VmValue h = table_get_str(vm.heap.table(tt.metatable), vm.event(EvIndex));
        if (h.is_nil()) return kNil;
        if (!h.is_table()) return std::nullopt;
        VmValue v = table_get(vm.heap.table(h), key);
        if (!v.is_nil()) return v;
        t = h.index();
    }
    return std::nullopt;
}

namespace {
// Step 1 of an assignment on a table: stores and answers nil, or answers the "__newindex"
// handler to continue with.
VmResult<VmValue> set_on_table(LuaVm& vm, VmValue object, VmValue key, VmValue value) {
    VmTable& t = vm.heap.table(object);
    SlotRef s = table_find_slot(t, key);
    if (s.kind == SlotRef::Hash && t.nodes[s.index].dead_key) s = SlotRef::absent();
    if (!s.found()) {
        if (key.is_nil()) return VmError(vm_run_error(vm, "table index is nil"));
        if (key.is_number() && key.as_number() != key.as_number())
            return VmError(vm_run_error(vm, "table index is NaN"));
        auto r = table_new_key(t, key);
        if (auto* e = std::get_if<TableSetError>(&r)) return VmError(vm_run_error(vm, table_set_error_text(*e)));
        s = std::get<SlotRef>(r);
    }
    VmTable& t2 = vm.heap.table(object);
    if (!table_slot_value(t2, s).is_nil() || !t2.has_metatable) {
        table_slot(t2, s) = value;
        return kNil;
    }
    VmValue h = table_get_str(vm.heap.table(t2.metatable), vm.event(EvNewindex));
    if (h.is_nil()) {
        table_slot(t2, s) = value;
        return kNil;
    }
    return h;
}
}  // namespace

VmResult<void> vm_set_table(LuaVm& vm, VmValue object, VmValue key, VmValue value, int reg_kind, int reg) {
    VmValue h;
    if (object.is_table()) {
        auto r = set_on_table(vm, object, key, value);
        if (!r) return VmError(r.error());
        if (r->is_nil()) return {};
        h = *r;
    } else if (object.is_userdata() && !vm_get_metafield(vm, object, EvNewindex).is_nil()) {
        h = vm_get_metafield(vm, object, EvNewindex);
    } else {
        return VmError(vm_type_error(vm, object, reg_kind, reg, "index"));
    }
    VmValue cur = object;
    for (int counter = 99;;) {
        if (h.is_function()) {
            VmValue args[3] = {cur, key, value};
            auto r = vm_call_collect(vm, h, args, 0);
            if (!r) return VmError(r.error());
            return {};
        }
        if (h.is_table()) {
            auto r = set_on_table(vm, h, key, value);
            if (!r) return VmError(r.error());
            if (r->is_nil()) return {};
            cur = h;
            h = *r;
        } else if (h.is_userdata() && !vm_get_metafield(vm, h, EvNewindex).is_nil()) {
            cur = h;
            h = vm_get_metafield(vm, h, EvNewindex);
        } else {
            return VmError(vm_type_error(vm, h, 0, 0, "index"));
        }
        if (--counter == 0) return VmError(vm_run_error(vm, "loop in settable"));
    }
}

bool vm_is_number_like(LuaVm& vm, VmValue v) { return vm_to_number(vm, v).has_value(); }

VmResult<VmValue> vm_arith(LuaVm& vm, int op, VmValue a, VmValue b, int kind_a, int reg_a, int kind_b, int reg_b) {
    auto x = vm_to_number(vm, a);
    auto y = vm_to_number(vm, b);
    if (x && y) {
        switch (op) {
        case 0: return vm_number(*x + *y);
        case 1: return vm_number(*x - *y);
        case 2: return vm_number(*x * *y);
        case 3: return vm_number(*x / *y);
        default: {
            VmValue pow = table_get_str(vm.heap.table(vm.globals), vm_intern(vm, "__pow"));
            if (!pow.is_function()) return VmError(vm_run_error(vm, "`__pow' (`^' operator) is not a function"));
            return vm_call_metamethod(vm, pow, vm_number(*x), vm_number(*y));
        }
        }
    }
    auto r = vm_try_bin_metamethod(vm, a, b, EventName(EvAdd + op));
    if (!r) return VmError(r.error());
    if (*r) return **r;
    if (x) return VmError(vm_type_error(vm, b, kind_b, reg_b, "perform arithmetic on"));
    return VmError(vm_type_error(vm, a, kind_a, reg_a, "perform arithmetic on"));
}

bool vm_raw_equal(VmValue a, VmValue b) {
    if (a.is_number() && b.is_number()) return a.as_number() == b.as_number();
    return a.bits == b.bits;
}

VmValue vm_order_error(LuaVm& vm, VmValue a, VmValue b) {
    const char* ta = vm_type_name(a);
    const char* tb = vm_type_name(b);
    if (ta[2] == tb[2]) return vm_run_error(vm, fmt::format("attempt to compare two {} values", ta));
    return vm_run_error(vm, fmt::format("attempt to compare {} with {}", ta, tb));
}

namespace {
int compare_strings(std::string_view a, std::string_view b) {
    int c = std::string_view::traits_type::compare(a.data(), b.data(), std::min(a.size(), b.size()));
    if (c != 0) return c;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool same_kind(VmValue a, VmValue b) { return std::string_view(vm_type_name(a)) == vm_type_name(b); }

// Both operands' handlers for an order event, when present and raw-equal.
std::optional<VmValue> order_handler(LuaVm& vm, VmValue a, VmValue b, EventName ev) {
    if (!(a.is_table() || a.is_userdata()) || !(b.is_table() || b.is_userdata())) return std::nullopt;
    VmValue h1 = vm_get_metafield(vm, a, ev);
    if (h1.is_nil()) return std::nullopt;
    if (!vm_get_metatable(vm, b)) return std::nullopt;
    VmValue h2 = vm_get_metafield(vm, b, ev);
    if (!vm_raw_equal(h1, h2)) return std::nullopt;
    return h1;
}
}  // namespace

VmResult<bool> vm_less_than(LuaVm& vm, VmValue a, VmValue b) {
    if (a.is_number() && b.is_number()) return a.as_number() < b.as_number();
    if (a.is_string() && b.is_string()) return compare_strings(vm.str(a), vm.str(b)) < 0;
    if (same_kind(a, b)) {
        if (auto h = order_handler(vm, a, b, EvLt)) {
            auto r = vm_call_metamethod(vm, *h, a, b);
            if (!r) return VmError(r.error());
            return r->truthy();
        }
    }
    return VmError(vm_order_error(vm, a, b));
}

VmResult<bool> vm_less_equal(LuaVm& vm, VmValue a, VmValue b) {
    if (a.is_number() && b.is_number()) return a.as_number() <= b.as_number();
    if (a.is_string() && b.is_string()) return compare_strings(vm.str(a), vm.str(b)) <= 0;
    if (same_kind(a, b)) {
        if (auto h = order_handler(vm, a, b, EvLe)) {
            auto r = vm_call_metamethod(vm, *h, a, b);
            if (!r) return VmError(r.error());
            return r->truthy();
        }
        if (auto h = order_handler(vm, b, a, EvLt)) {
            auto r = vm_call_metamethod(vm, *h, b, a);
            if (!r) return VmError(r.error());
            return !r->truthy();
        }
    }
    return VmError(vm_order_error(vm, a, b));
}

VmResult<bool> vm_equal(LuaVm& vm, VmValue a, VmValue b) {
    if (a.is_number() && b.is_number()) return a.as_number() == b.as_number();
    if (a.bits == b.bits) return true;
    bool tables = a.is_table() && b.is_table();
    bool users = a.is_userdata() && b.is_userdata();
    if (!tables && !users) return false;
    auto mta = vm_get_metatable(vm, a);
    if (!mta) return false;
    VmValue h1 = table_get_str(vm.heap.table(*mta), vm.event(EvEq));
    if (h1.is_nil()) return false;
    auto mtb = vm_get_metatable(vm, b);
    if (!mtb) return false;
    if (*mta != *mtb) {
        VmValue h2 = table_get_str(vm.heap.table(*mtb), vm.event(EvEq));
        if (h2.is_nil() || !vm_raw_equal(h1, h2)) return false;
    }
    auto r = vm_call_metamethod(vm, h1, a, b);
    if (!r) return VmError(r.error());
    return r->truthy();
}

VmResult<void> vm_concat(LuaVm& vm, uint64_t first, uint64_t last) {
    int64_t total = int64_t(last - first + 1);
    uint64_t base = vm.calls.empty() ? 0 : vm.calls.back().base;
    while (total > 1) {
        uint64_t top = first + uint64_t(total);  // one past the topmost remaining value
        VmValue l = vm.stack[top - 2], m = vm.stack[top - 1];
        bool l_ok = l.is_string() || l.is_number(), m_ok = m.is_string() || m.is_number();
        if (!l_ok || !m_ok) {
            auto r = vm_try_bin_metamethod(vm, l, m, EvConcat);
            if (!r) return VmError(r.error());
            if (!*r) {
                uint64_t bad = l_ok ? top - 1 : top - 2;
                VmValue v = vm.stack[bad];
                return VmError(vm_type_error(vm, v, 1, int(bad - base), "concatenate"));
            }
            vm.stack[top - 2] = **r;
            total -= 1;
            continue;
        }
        if (m.is_string() && vm.str(m).empty()) {
            vm.stack[top - 2] = *vm_to_string(vm, l);
            total -= 1;
            continue;
        }
        int64_t n = 1;
        while (n < total) {
            VmValue v = vm.stack[top - 1 - uint64_t(n)];
            if (!(v.is_string() || v.is_number())) break;
            ++n;
        }
        std::string buf = std::move(vm.concat_buffer);
        buf.clear();
        for (uint64_t i = top - uint64_t(n); i < top; ++i) {
            VmValue v = vm.stack[i];
            if (v.is_string()) {
                std::string_view s = vm.str(v);
                if (buf.size() + s.size() > 2147483647ull) {
                    vm.heap.out_of_memory = 0;
                    return VmError(vm.heap.memory_error_value());
                }
                buf.append(s);
            } else {
                vm_number_append(buf, v.as_number());
            }
        }
        if (buf.size() > vm.heap.buffer_size) heap_account_buffer(vm.heap, buf.size());
        vm.stack[top - uint64_t(n)] = vm_intern(vm, buf);
        if (buf.capacity() <= 65536) {
            buf.clear();
            vm.concat_buffer = std::move(buf);
        }
        total -= n - 1;
    }
    if (vm.heap.out_of_memory) {
        vm.heap.out_of_memory = 0;
        return VmError(vm.heap.memory_error_value());
    }
    return {};
}

VmResult<void> vm_for_prep_check(LuaVm& vm, uint64_t s) {
    if (!vm.stack[s].is_number()) return VmError(vm_run_error(vm, "`for' initial value must be a number"));
    const char* names[2] = {"limit", "step"};
    for (int i = 1; i <= 2; ++i) {
        auto d = vm_to_number(vm, vm.stack[s + uint64_t(i)]);
        if (!d) return VmError(vm_run_error(vm, fmt::format("`for' {} must be a number", names[i - 1])));
        vm.stack[s + uint64_t(i)] = vm_number(*d);
    }
    return {};
}

}  // namespace korvath::lua
