// The table library: list sizes kept in the field "n" or the table's explicit size, insert,
// remove, Lua 5.0's quicksort, concat, foreach and foreachi. Element access is raw.

#include <cmath>
#include <vector>

#include "korvath/lua/stdlib/libraries.hpp"
#include "korvath/lua/stdlib/number_text.hpp"
#include "lib/lib_support.hpp"

namespace korvath::lua {
namespace {

using namespace lib;

constexpr int64_t kMaxMove = 1000000;

// The field "n" as a number, when it is one or a string that reads as one.
bool n_field(LuaVm& vm, uint32_t t, double& out) {
    const VmValue n = vm_table_raw_get(vm, t, vm.event(EvN));
    if (n.is_number()) {
        out = n.as_number();
        return true;
    }
    if (n.is_string()) {
        const ParsedNumber p = text_to_number(vm.str(n));
        out = p.value;
        return p.ok;
    }
    return false;
}

// Raw element access; positions inside the array part skip the key lookup.
VmValue get_i(LuaVm& vm, uint32_t t, int64_t i) {
    const VmTable& table = vm.heap.table(t);
    if (i >= 1 && uint64_t(i) <= table.array.size()) return table.array[size_t(i - 1)];
    return vm_table_raw_get(vm, t, vm_number(static_cast<double>(i)));
}

VmResult<void> set_i(LuaVm& vm, uint32_t t, int64_t i, VmValue v) {
    VmTable& table = vm.heap.table(t);
    if (i >= 1 && uint64_t(i) <= table.array.size()) {
        table.array[size_t(i - 1)] = v;
        return {};
    }
    if (auto e = vm_table_raw_set(vm, t, vm_number(static_cast<double>(i)), v)) {
        return VmError(vm_error_at(vm, 0, table_set_error_text(*e)));
    }
    return {};
}

VmResult<uint32_t> check_table(LuaVm& vm, uint32_t nargs) {
    const VmValue t = arg(vm, nargs, 1);
    if (!t.is_table()) return type_error(vm, nargs, 1, "table");
    return t.index();
}

VmResult<uint32_t> tbl_getn(LuaVm& vm, uint32_t nargs) {
    auto t = check_table(vm, nargs);
    if (!t) return VmError(t.error());
    push_number(vm, table_get_size(vm, *t));
    return 1;
}

VmResult<uint32_t> tbl_setn(LuaVm& vm, uint32_t nargs) {
    auto t = check_table(vm, nargs);
    if (!t) return VmError(t.error());
    auto n = check_number(vm, nargs, 2);
    if (!n) return VmError(n.error());
    table_set_size(vm, *t, int32_of(*n));
    return 0;
}

VmResult<uint32_t> tbl_insert(LuaVm& vm, uint32_t nargs) {
    auto t = check_table(vm, nargs);
    if (!t) return VmError(t.error());
    int64_t n = int64_t(table_get_size(vm, *t)) + 1;
    int64_t pos = n;
    VmValue value;
    if (nargs == 2) {
        value = arg(vm, nargs, 2);
    } else if (nargs < 2) {
        return type_error(vm, nargs, 2, "number");
    } else {
        auto p = check_number(vm, nargs, 2);
        if (!p) return VmError(p.error());
        pos = int32_of(*p);
        if (pos > n) n = pos;
        value = arg(vm, nargs, 3);
    }
    if (n - pos > kMaxMove) return vm_raise_error(vm, 1, "table too big to insert into");
    table_set_size(vm, *t, static_cast<int32_t>(n));
    for (int64_t i = n - 1; i >= pos; --i) {
        if (auto r = set_i(vm, *t, i + 1, get_i(vm, *t, i)); !r) return VmError(r.error());
    }
    if (auto r = set_i(vm, *t, pos, value); !r) return VmError(r.error());
    return 0;
}

VmResult<uint32_t> tbl_remove(LuaVm& vm, uint32_t nargs) {
    auto t = check_table(vm, nargs);
    if (!t) return VmError(t.error());
    const int64_t n = table_get_size(vm, *t);
    int64_t pos = n;
    if (!arg_absent(vm, nargs, 2)) {
        auto p = check_number(vm, nargs, 2);
        if (!p) return VmError(p.error());
        pos = int32_of(*p);
    }
    if (n == 0) return 0;
    if (n - pos > kMaxMove) return vm_raise_error(vm, 1, "table too big to remove from");
    table_set_size(vm, *t, static_cast<int32_t>(n - 1));
    vm_push(vm, get_i(vm, *t, pos));
    for (int64_t i = pos; i < n; ++i) {
        if (auto r = set_i(vm, *t, i, get_i(vm, *t, i + 1)); !r) return VmError(r.error());
    }
    if (auto r = set_i(vm, *t, n, kNil); !r) return VmError(r.error());
    return 1;
}

struct Sorter {
    LuaVm& vm;
    uint32_t t;
    VmValue comp;

    VmResult<bool> less(VmValue a, VmValue b) {
        if (!comp.is_nil()) {
            const VmValue args[2] = {a, b};
            auto r = call_first(vm, comp, args);
            if (!r) return VmError(r.error());
            return r->truthy();
        }
        if (a.is_number() && b.is_number()) return a.as_number() < b.as_number();
        return vm_less_than(vm, a, b);
    }

    VmResult<void> swap(int64_t i, int64_t j) {
        const VmValue a = get_i(vm, t, i);
        const VmValue b = get_i(vm, t, j);
        if (auto r = set_i(vm, t, i, b); !r) return r;
        return set_i(vm, t, j, a);
    }

    VmResult<void> sort(int64_t l, int64_t u) {
        while (l < u) {
            auto c = less(get_i(vm, t, u), get_i(vm, t, l));
            if (!c) return VmError(c.error());
            if (*c) {
                if (auto r = swap(l, u); !r) return r;
            }
            if (u - l == 1) return {};
            const int64_t m = (l + u) / 2;
            c = less(get_i(vm, t, m), get_i(vm, t, l));
            if (!c) return VmError(c.error());
            if (*c) {
                if (auto r = swap(m, l); !r) return r;
            } else {
                c = less(get_i(vm, t, u), get_i(vm, t, m));
                if (!c) return VmError(c.error());
                if (*c) {
                    if (auto r = swap(m, u); !r) return r;
                }
            }
            if (u - l == 2) return {};
            const VmValue pivot = get_i(vm, t, m);
            const uint64_t top = vm.top;
            vm_push(vm, pivot);  // the collector sees the pivot while comparators run
            struct RestoreTop {
                LuaVm& vm;
                uint64_t top;
                ~RestoreTop() { vm.top = top; }
            } restore{vm, top};
            if (auto r = swap(m, u - 1); !r) return r;
            int64_t i = l;
            int64_t j = u - 1;
            for (;;) {
                for (;;) {
                    auto lt = less(get_i(vm, t, ++i), pivot);
                    if (!lt) return VmError(lt.error());
                    if (!*lt) break;
                    if (i > u) return VmError(vm_error_at(vm, 1, "invalid order function for sorting"));
                }
                for (;;) {
                    auto gt = less(pivot, get_i(vm, t, --j));
                    if (!gt) return VmError(gt.error());
                    if (!*gt) break;
                    if (j < l) return VmError(vm_error_at(vm, 1, "invalid order function for sorting"));
                }
                if (j < i) break;
                if (auto r = swap(i, j); !r) return r;
            }
            if (auto r = swap(u - 1, i); !r) return r;
            if (i - l < u - i) {
                if (auto r = sort(l, i - 1); !r) return r;
                l = i + 1;
            } else {
                if (auto r = sort(i + 1, u); !r) return r;
                u = i - 1;
            }
        }
        return {};
    }
};

VmResult<uint32_t> tbl_sort(LuaVm& vm, uint32_t nargs) {
    auto t = check_table(vm, nargs);
    if (!t) return VmError(t.error());
    const VmValue comp = arg(vm, nargs, 2);
    if (!comp.is_nil() && !comp.is_function()) return type_error(vm, nargs, 2, "function");
    const int64_t n = table_get_size(vm, *t);
    Sorter sorter{vm, *t, comp};
    if (auto r = sorter.sort(1, n); !r) return VmError(r.error());
    return 0;
}

VmResult<uint32_t> tbl_concat(LuaVm& vm, uint32_t nargs) {
    std::string sep;
    if (!arg_absent(vm, nargs, 2)) {
        auto s = check_string_copy(vm, nargs, 2);
        if (!s) return VmError(s.error());
        sep = std::move(*s);
    }
    int64_t i = 1;
    int64_t j = 0;
    if (!arg_absent(vm, nargs, 3)) {
        auto x = check_number(vm, nargs, 3);
        if (!x) return VmError(x.error());
        i = int32_of(*x);
    }
    if (!arg_absent(vm, nargs, 4)) {
        auto x = check_number(vm, nargs, 4);
        if (!x) return VmError(x.error());
        j = int32_of(*x);
    }
    auto t = check_table(vm, nargs);
    if (!t) return VmError(t.error());
    if (j == 0) j = table_get_size(vm, *t);
    Scratch out(vm);
    for (int64_t k = i; k <= j; ++k) {
        const VmValue v = get_i(vm, *t, k);
        if (v.is_string()) {
            const std::string_view s = vm.str(v);
            if (auto r = vm_buffer_reserve(vm, *out, s.size()); !r) return VmError(r.error());
            out->append(vm.str(v));
        } else if (v.is_number()) {
            const FixedText text = number_to_text(v.as_number());
            if (auto r = vm_buffer_reserve(vm, *out, text.size()); !r) return VmError(r.error());
            out->append(text.view());
        } else {
            return arg_error(vm, 1, "table contains non-strings");
        }
        if (k != j) {
            if (auto r = vm_buffer_reserve(vm, *out, sep.size()); !r) return VmError(r.error());
            out->append(sep);
        }
    }
    push_string(vm, *out);
    return 1;
}

VmResult<uint32_t> tbl_foreach(LuaVm& vm, uint32_t nargs) {
    auto t = check_table(vm, nargs);
    if (!t) return VmError(t.error());
    const VmValue f = arg(vm, nargs, 2);
    if (!f.is_function()) return type_error(vm, nargs, 2, "function");
    VmValue key = kNil;
    for (;;) {
        const TableNextResult next = vm_table_next(vm, *t, key);
        if (next.kind == TableNextResult::End) return 0;
        if (next.kind == TableNextResult::InvalidKey) {
            return vm_raise_error(vm, 1, "invalid key for `next'");
        }
        key = next.key;
        vm_push(vm, key);  // keeps the key alive while f runs
        const VmValue args[2] = {next.key, next.value};
        auto r = call_first(vm, f, args);
        if (!r) return VmError(r.error());
        --vm.top;
        if (!r->is_nil()) {
            vm_push(vm, *r);
            return 1;
        }
    }
}

VmResult<uint32_t> tbl_foreachi(LuaVm& vm, uint32_t nargs) {
    auto t = check_table(vm, nargs);
    if (!t) return VmError(t.error());
    const int64_t n = table_get_size(vm, *t);
    const VmValue f = arg(vm, nargs, 2);
    if (!f.is_function()) return type_error(vm, nargs, 2, "function");
    for (int64_t i = 1; i <= n; ++i) {
        const VmValue args[2] = {vm_number(static_cast<double>(i)), get_i(vm, *t, i)};
        auto r = call_first(vm, f, args);
        if (!r) return VmError(r.error());
        if (!r->is_nil()) {
            vm_push(vm, *r);
            return 1;
        }
    }
    return 0;
}

}  // namespace

int32_t table_get_size(LuaVm& vm, uint32_t t) {
    double n;
    if (n_field(vm, t, n)) {
        if (!(std::fabs(n) < 9223372036854775808.0)) return 0;
        const int32_t size = int32_of(n);
        if (size >= 0) return size;
    }
    const VmTable& table = vm.heap.table(t);
    if (table.explicit_size && static_cast<int32_t>(*table.explicit_size) >= 0) {
        return static_cast<int32_t>(*table.explicit_size);
    }
    int32_t count = 0;
    while (count < INT32_MAX && !get_i(vm, t, int64_t(count) + 1).is_nil()) ++count;
    return count;
}

void table_set_size(LuaVm& vm, uint32_t t, int32_t n) {
    double current;
    if (n_field(vm, t, current) &&
        (!(std::fabs(current) < 9223372036854775808.0) || int32_of(current) >= 0)) {
        vm_table_raw_set(vm, t, vm.event(EvN), vm_number(n));
        return;
    }
    vm.heap.table(t).explicit_size = static_cast<uint32_t>(n);
}

void open_table_library(LuaVm& vm) {
    const uint32_t t = vm_new_table(vm, 0, 8);
    set_function(vm, t, "concat", &tbl_concat);
    set_function(vm, t, "foreach", &tbl_foreach);
    set_function(vm, t, "foreachi", &tbl_foreachi);
    set_function(vm, t, "getn", &tbl_getn);
    set_function(vm, t, "setn", &tbl_setn);
    set_function(vm, t, "sort", &tbl_sort);
    set_function(vm, t, "insert", &tbl_insert);
    set_function(vm, t, "remove", &tbl_remove);
    vm_set_global_raw(vm, "table", vm_table_value(t));
}

}  // namespace korvath::lua
