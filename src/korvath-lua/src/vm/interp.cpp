// The interpreter loops: one body, instantiated as the fast loop (no instrumentation) and as
// the instrumented loop (instruction counting for the hook and the abort, profiler switches,
// register clearing under the stack mark).

#include <algorithm>
#include <bit>
#include <cmath>

#include "vm/internal.hpp"

namespace korvath::lua {

namespace {

inline bool int_key(double x, int32_t& out) {
    if (!(x >= -2147483648.0 && x <= 2147483647.0)) {
        return number_is_int_key(x, out);
    }
    int32_t i = int32_t(x);
    out = i;
    return double(i) == x;
}

inline VmValue raw_get_str(const VmTable& t, VmValue key) {
    const TableNode* nodes = t.nodes.data();
    int32_t n = int32_t(key.string_hash23() & t.node_mask());
    do {
        const TableNode& node = nodes[n];
        if (node.key.bits == key.bits) return node.value;
        n = node.next;
    } while (n >= 0);
    return kNil;
}

inline VmValue raw_get(const VmTable& t, VmValue key) {
    if (key.is_number()) {
        int32_t i;
        if (int_key(key.as_number(), i) && i >= 1 && uint32_t(i) <= t.array.size()) return t.array[size_t(i - 1)];
        return table_get(t, key);
    }
    if (key.is_string()) return raw_get_str(t, key);
    return table_get(t, key);
}

// The slot of an existing key for an assignment, or null.
inline VmValue* raw_slot(VmTable& t, VmValue key) {
    if (key.is_number()) {
        int32_t i;
        if (int_key(key.as_number(), i) && i >= 1 && uint32_t(i) <= t.array.size()) return &t.array[size_t(i - 1)];
    }
    SlotRef s = table_find_slot(t, key);
    if (s.kind == SlotRef::Array) return &t.array[s.index];
    if (s.kind == SlotRef::Hash && t.nodes[s.index].dead_key == 0) return &t.nodes[s.index].value;
    return nullptr;
}

// The frame's cached environment, read again from its function after a setfenv.
inline void refresh_env(LuaVm& vm, CallRecord& ci) {
    if (ci.env_generation == vm.env_generation) [[likely]] return;
    ci.env = vm.heap.functions.at(ci.function).env;
    ci.env_generation = vm.env_generation;
}

inline bool is_nan_key(VmValue k) { return k.is_number() && k.as_number() != k.as_number(); }

// Arithmetic on two VM numbers needs no NaN canonicalisation: every NaN in the VM is already
// canonical, and IEEE operations on canonical NaNs, or invalid operations, give a quiet NaN
// with an empty payload (0x7FF8... or 0xFFF8...), which is below the tagged range.

// Counted instructions of a straight run, without the search when nothing has weight 0.
inline uint64_t count_run(const Instruction* from, const Instruction* to, const Proto& p) {
    const Instruction* code = p.code.data();
    if (p.zero_weight_pcs.empty() && to >= from && to <= code + p.code.size()) return uint64_t(to - from);
    return proto_count_instructions(uint64_t(from - code), uint64_t(to - code), p);
}

}  // namespace

template <bool kInstr>
static LoopOutcome run_loop(LuaVm& vm) {
    VmHeap& heap = vm.heap;
    CallRecord* ci;
    const Instruction* pc;
    VmValue* base;
    const VmValue* k;
    // Instruction counting (instrumented loop only).
    // Without hook, abort or profiler (only a stack mark) every checkpoint finds tick_limit 0 and
    // takes the slow side, which does nothing then.
    // The start of the straight run not yet counted. Kept in memory: the hot paths only write it
    // (the slow ones read it), so the register it would take serves the others.
    const Instruction* volatile anchor = nullptr;
    // The counter is kept in `due` while a hook counts a prototype counted by distance
    // (Proto::distance_start): the straight run from `anchor` may reach up to (not including)
    // `due` before the hook is due, so a checkpoint is one compare and a jump moves `due` with
    // the anchor. `due` == `anchor` means the counter in the VM is exact and every checkpoint
    // takes the slow side (no hook, abort, a prototype counted by the table of zero-weight
    // positions, a profiler, or the room used up); so a room (`due` - `anchor`) above 0 also says
    // that the running prototype is counted by distance and that no profiler is present. The
    // VM's counter is brought up to the anchor before every call out of the loop (SAVE_PC) and
    // `due` is rebuilt from it afterwards (RELOAD). In-place calls and returns hand the room on
    // to the frame they enter.
    uintptr_t due = 0;

// A frame loaded at pc: the anchor there (after the nils at the start of a prototype counted
// by distance, when it enters at its first instruction), `due` from the VM's counter and the
// profiler's owner.
#define START_RUN()                                                                         \
    do {                                                                                    \
        uint32_t st__ = ci->proto->distance_start;                                          \
        anchor = (st__ != Proto::kCountedByTable && pc == ci->proto->code.data()) ? pc + st__ : pc; \
        SYNC();                                                                             \
        if (vm.profiler) [[unlikely]] vm_profiler_switch(ci->owner, vm.profiler.get());     \
    } while (0)
// The VM's counter up to the anchor.
#define FLUSH()                                                                             \
    do {                                                                                    \
        if constexpr (kInstr) {                                                             \
            if (due != uintptr_t(anchor))                                                   \
                vm.hook_counter = vm.tick_limit - (due - uintptr_t(anchor)) / sizeof(Instruction); \
        }                                                                                   \
    } while (0)
#define SYNC()                                                                              \
    do {                                                                                    \
        if constexpr (kInstr) {                                                             \
            due = uintptr_t(anchor);                                                        \
            if (ci->proto->distance_start != Proto::kCountedByTable &&                      \
                vm.hook_counter < vm.tick_limit &&                                          \
                vm.tick_limit - vm.hook_counter <= (uint64_t(1) << 32) && !vm.profiler)     \
                due += (vm.tick_limit - vm.hook_counter) * sizeof(Instruction);             \
        }                                                                                   \
    } while (0)
// Starts counting in the frame of prototype P just entered at its first instruction by an
// in-place call (pc and ci loaded), with the room `room` left over from the caller (0: the VM's
// counter is exact). A prototype counted by distance goes on with the room; anything else (no
// room, a profiler, since the room is 0 while one is present) takes the general way.
#define ENTER_RUN(P, room)                                                                  \
    do {                                                                                    \
        if constexpr (kInstr) {                                                             \
            uintptr_t r__ = (room);                                                         \
            uint32_t s__ = (P)->distance_start;                                             \
            if (r__ != 0 && s__ != Proto::kCountedByTable) [[likely]] {                     \
                const Instruction* a__ = pc + s__;                                          \
                anchor = a__;                                                               \
                due = uintptr_t(a__) + r__;                                                 \
            } else {                                                                        \
                if (r__ != 0) vm.hook_counter = vm.tick_limit - r__ / sizeof(Instruction);  \
                START_RUN();                                                                \
            }                                                                               \
        }                                                                                   \
    } while (0)
#define SAVE_PC()                                                                           \
    do {                                                                                    \
        FLUSH();                                                                            \
        ci->saved_pc = pc;                                                                  \
    } while (0)
#define RELOAD()                                    \
    do {                                            \
        ci = &vm.calls.back();                      \
        base = vm.stack.data() + ci->base;          \
        SYNC();                                     \
    } while (0)
// A call out of the loop that usually leaves the count alone (a native, an iterator): FLUSH
// first, then CALL_OUT_KEEPING_ROOM(call) leaves the result in `r` and, when the counter, the
// limit and the profiler are as they were, `due` stands as it was, without a round trip
// through the VM's counter.
#define CALL_OUT_KEEPING_ROOM(call)                                                         \
    [[maybe_unused]] uint64_t counter__ = vm.hook_counter, limit__ = vm.tick_limit;         \
    auto r = (call);                                                                        \
    if (!r) FAIL(r.error());                                                                \
    ci = &vm.calls.back();                                                                  \
    base = vm.stack.data() + ci->base;                                                      \
    if constexpr (kInstr) {                                                                 \
        if (vm.hook_counter != counter__ || vm.tick_limit != limit__ || vm.profiler) SYNC(); \
    }
#define FAIL(e) return LoopOutcome{1, 0, (e)}
#define RK(x) ((x) < 256 ? base[(x)] : k[(x) - 256])
// The collector keeps the stack below `top`: every caller sets it first, to the frame's end or,
// after a call with all results, to the end of those results (the next instruction reads them).
#define ALLOC_CHECK()                                                                  \
    do {                                                                               \
        if (heap.pool_stats->pending_delta != 0) heap_fold_pending(heap);              \
        if (heap.bytes_in_use >= heap.trigger || vm.gc_requested) {                    \
            SAVE_PC();                                                                 \
            vm_collect_garbage(vm);                                                    \
            RELOAD();                                                                  \
        }                                                                              \
    } while (0)
#define COUNT_TO(endpc) count_run(anchor, (endpc), *ci->proto)
// A straight run ending at `endpc` before `due` moves on to `to`, carrying the room left.
#define MOVE_RUN(endpc, to)                                                                 \
    do {                                                                                    \
        due += uintptr_t(to) - uintptr_t(endpc);                                            \
        anchor = (to);                                                                      \
    } while (0)
// Counts the straight run up to pc and starts a new one at `to`; calls the hook (with saved_pc
// set) only when it is due.
#define CHECKPOINT_TO(to, savepc)                                                           \
    do {                                                                                    \
        const Instruction* to__ = (to);                                                     \
        if (uintptr_t(pc) < due) [[likely]] {                                               \
            MOVE_RUN(pc, to__);                                                             \
        } else {                                                                            \
            FLUSH();                                                                        \
            uint64_t n__ = COUNT_TO(pc);                                                    \
            anchor = to__;                                                                  \
            uint64_t c__ = vm.hook_counter + n__;                                           \
            if (c__ < vm.tick_limit) {                                                      \
                vm.hook_counter = c__;                                                      \
            } else if (vm.hook || vm.abort_message) {                                       \
                ci->saved_pc = (savepc);                                                    \
                auto r__ = vm_hook_tick(vm, n__);                                           \
                if (!r__) FAIL(r__.error());                                                \
                RELOAD();                                                                   \
            }                                                                               \
            SYNC();                                                                         \
        }                                                                                   \
    } while (0)
// Adds the straight run up to `endpc` without calling the hook and starts a new one at `to`.
#define COUNT_AND_MOVE(endpc, to)                                                           \
    do {                                                                                    \
        const Instruction* e__ = (endpc);                                                   \
        const Instruction* to__ = (to);                                                     \
        if (uintptr_t(e__) < due) [[likely]] {                                              \
            MOVE_RUN(e__, to__);                                                            \
        } else {                                                                            \
            FLUSH();                                                                        \
            uint64_t n__ = COUNT_TO(e__);                                                   \
            if (vm.hook && !vm.in_hook) vm.hook_counter += n__;                             \
            anchor = to__;                                                                  \
            SYNC();                                                                         \
        }                                                                                   \
    } while (0)
// A return's checkpoint, after its record is gone (an empty run is no checkpoint).
#define RETURN_TICK(n)                                                                      \
    do {                                                                                    \
        uint64_t n__ = (n);                                                                 \
        uint64_t c__ = vm.hook_counter + n__;                                               \
        if (n__ == 0) [[likely]] {                                                          \
        } else if (c__ < vm.tick_limit) {                                                   \
            vm.hook_counter = c__;                                                          \
        } else if (vm.hook || vm.abort_message) {                                           \
            auto r__ = vm_hook_tick(vm, n__);                                               \
            if (!r__) FAIL(r__.error());                                                    \
        }                                                                                   \
    } while (0)
// A taken jump backwards: the fast loop hands over when instrumentation was switched on.
#define BACK_JUMP(target)                                                   \
    do {                                                                    \
        const Instruction* t_ = (target);                                   \
        if constexpr (!kInstr) {                                            \
            pc = t_;                                                        \
            if (vm.instrumented) {                                          \
                ci->saved_pc = pc;                                          \
                return LoopOutcome{};                                       \
            }                                                               \
        } else {                                                            \
            CHECKPOINT_TO(t_, t_);                                          \
            pc = t_;                                                        \
        }                                                                   \
    } while (0)
#define JUMP(off)                                                           \
    do {                                                                    \
        int32_t o_ = (off);                                                 \
        if (o_ < 0) {                                                       \
            BACK_JUMP(pc + o_);                                             \
        } else {                                                            \
            if constexpr (kInstr) COUNT_AND_MOVE(pc, pc + o_);              \
            pc += o_;                                                       \
        }                                                                   \
    } while (0)

    Instruction ins;
    uint32_t a;

// The innermost record's frame: pc, window, constants and owner.
#define LOAD_RECORD()                         \
    do {                                      \
        ci = &vm.calls.back();                \
        pc = ci->saved_pc;                    \
        base = vm.stack.data() + ci->base;    \
        k = ci->constants;                    \
        heap.current_owner = ci->owner;       \
    } while (0)

load_frame:
    if (vm.calls.empty()) vm_fatal("the interpreter loop has no call record");
    LOAD_RECORD();
    if constexpr (kInstr) START_RUN();

    // Threaded dispatch: every handler ends with its own indirect jump through the table.
    static const void* const kLabels[kOpCount] = {&&L_Move, &&L_LoadK, &&L_LoadNil, &&L_LoadBool, &&L_GetUpval, &&L_SetUpval, &&L_GetGlobal, &&L_SetGlobal, &&L_GetTable, &&L_SetTable, &&L_GetField, &&L_SetField, &&L_NewTable, &&L_SelfOp, &&L_SelfField, &&L_Add, &&L_Sub, &&L_Mul, &&L_Div, &&L_Pow, &&L_AddK, &&L_SubK, &&L_MulK, &&L_DivK, &&L_AddKR, &&L_SubKR, &&L_MulKR, &&L_DivKR, &&L_Unm, &&L_Not, &&L_Concat, &&L_Jmp, &&L_JmpCmp, &&L_JmpCmpK, &&L_JmpCmpKR, &&L_JmpIf, &&L_TestSet, &&L_Call, &&L_TailCall, &&L_Return, &&L_Return1, &&L_ForLoop, &&L_ForLoopUp, &&L_TForPrep, &&L_TForLoop, &&L_SetList, &&L_SetListTop, &&L_Close, &&L_Closure};
#define DISPATCH()                  \
    do {                            \
        ins = *pc++;                \
        a = ins.a;                  \
        goto* kLabels[ins.op];      \
    } while (0)
    DISPATCH();
    {
        L_Move: base[a] = base[ins.b()]; DISPATCH();
        L_LoadK: base[a] = k[ins.d]; DISPATCH();
        L_LoadNil:
            for (uint32_t r = a; r <= ins.b(); ++r) base[r] = kNil;
            DISPATCH();
        L_LoadBool: base[a] = vm_bool(ins.b() & 1); DISPATCH();
        L_GetUpval: {
            const VmUpvalue& u = heap.upvalue(ci->upvalues[ins.w]);
            base[a] = u.state == 0 ? vm.stack[u.payload] : VmValue{u.payload};
            DISPATCH();
        }
        L_SetUpval: {
            VmUpvalue& u = heap.upvalue(ci->upvalues[ins.w]);
            if (u.state == 0) vm.stack[u.payload] = base[a];
            else u.payload = base[a].bits;
            DISPATCH();
        }
        L_GetGlobal: {
            refresh_env(vm, *ci);
            VmTable& env = heap.table(ci->env);
            VmValue key = k[ins.d];
            VmValue v = key.is_string() ? raw_get_str(env, key) : raw_get(env, key);
            if (v.is_nil() && env.has_metatable) {
                SAVE_PC();
                auto r = vm_get_table(vm, vm_table_value(ci->env), key, 0, 0);
                if (!r) FAIL(r.error());
                RELOAD();
                v = *r;
            }
            base[a] = v;
            DISPATCH();
        }
        L_SetGlobal: {
            refresh_env(vm, *ci);
            VmTable& env = heap.table(ci->env);
            VmValue key = k[ins.d];
            if (!env.has_metatable) {
                if (VmValue* s = raw_slot(env, key)) { *s = base[a]; DISPATCH(); }
                if (!key.is_nil() && !is_nan_key(key)) {
                    auto r = table_new_key(env, key);
                    if (auto* sr = std::get_if<SlotRef>(&r)) {
                        table_slot(env, *sr) = base[a];
                        DISPATCH();
                    }
                }
            }
            SAVE_PC();
            auto r = vm_set_table(vm, vm_table_value(ci->env), key, base[a], 0, 0);
            if (!r) FAIL(r.error());
            RELOAD();
            DISPATCH();
        }
        L_GetTable:
        L_SelfOp: {
            uint32_t b = ins.b();
            VmValue t = base[b];
            VmValue key = RK(ins.x());
            if (Op(ins.op) == Op::SelfOp) base[a + 1] = t;
            if (t.is_table()) {
                VmTable& tt = heap.table(t);
                VmValue v = raw_get(tt, key);
                if (!v.is_nil() || !tt.has_metatable) { base[a] = v; DISPATCH(); }
                if (auto f = vm_index_chain_fast(vm, t.index(), key)) { base[a] = *f; DISPATCH(); }
            }
            SAVE_PC();
            auto r = vm_get_table(vm, t, key, 1, int(b));
            if (!r) FAIL(r.error());
            RELOAD();
            base[a] = *r;
            DISPATCH();
        }
        L_GetField:
        L_SelfField: {
            uint32_t b = ins.b();
            VmValue t = base[b];
            VmValue key = k[ins.x()];
            if (Op(ins.op) == Op::SelfField) base[a + 1] = t;
            if (t.is_table()) {
                VmTable& tt = heap.table(t);
                VmValue v = raw_get_str(tt, key);
                if (!v.is_nil() || !tt.has_metatable) { base[a] = v; DISPATCH(); }
                // Class-like chains of "__index" tables, walked inline (raw lookups only, so a
                // chain that ends elsewhere simply starts again in the slow path).
                const VmValue index_name = vm.event(EvIndex);
                VmValue h = raw_get_str(heap.table(tt.metatable), index_name);
                for (int hop = 0; hop < 5; ++hop) {
                    if (h.is_nil()) { base[a] = kNil; DISPATCH(); }
                    if (!h.is_table()) break;
                    const VmTable& ht = heap.table(h);
                    v = raw_get_str(ht, key);
                    if (!v.is_nil()) { base[a] = v; DISPATCH(); }
                    if (!ht.has_metatable) { base[a] = kNil; DISPATCH(); }
                    h = raw_get_str(heap.table(ht.metatable), index_name);
                }
            }
            SAVE_PC();
            auto r = vm_get_table(vm, t, key, 1, int(b));
            if (!r) FAIL(r.error());
            RELOAD();
            base[a] = *r;
            DISPATCH();
        }
        L_SetTable:
        L_SetField: {
            VmValue t = base[a];
            VmValue key = Op(ins.op) == Op::SetField ? k[ins.w] : RK(ins.w);
            VmValue val = RK(ins.x());
            if (t.is_table()) {
                VmTable& tt = heap.table(t);
                if (VmValue* s = raw_slot(tt, key); s && (!tt.has_metatable || !s->is_nil())) {
                    *s = val;
                    DISPATCH();
                }
                if (!tt.has_metatable && !key.is_nil() && !is_nan_key(key)) {
                    auto r = table_new_key(tt, key);
                    if (auto* sr = std::get_if<SlotRef>(&r)) {
                        table_slot(tt, *sr) = val;
                        DISPATCH();
                    }
                }
            }
            SAVE_PC();
            auto r = vm_set_table(vm, t, key, val, 1, int(a));
            if (!r) FAIL(r.error());
            RELOAD();
            DISPATCH();
        }
        L_NewTable: {
            uint32_t b = ins.b();
            if (b > 24) {
                SAVE_PC();
                FAIL(vm_run_error(vm, "table overflow"));
            }
            base[a] = vm_table_value(heap_new_table(heap, ins.d, uint8_t(b)));
            vm.top = uint64_t(ci->base) + ci->frame_size;
            ALLOC_CHECK();
            DISPATCH();
        }
#define ARITH(OPC, OPNUM, XV, YV, KA, RA, KB, RB, EXPR)                                 \
    L_##OPC: {                                                                    \
        VmValue x = (XV), y = (YV);                                                      \
        if (x.is_number() && y.is_number()) {                                            \
            double l = x.as_number(), r = y.as_number();                                 \
            base[a] = VmValue{std::bit_cast<uint64_t>(EXPR)}; /* canonical, see above */    \
            DISPATCH();                                                                       \
        }                                                                                \
        SAVE_PC();                                                                       \
        auto res = vm_arith(vm, OPNUM, x, y, KA, RA, KB, RB);                            \
        if (!res) FAIL(res.error());                                                     \
        RELOAD();                                                                        \
        base[a] = *res;                                                                  \
        DISPATCH();                                                                           \
    }
#define ARITH_FORMS(NAME, OPNUM, EXPR)                                                   \
    ARITH(NAME, OPNUM, base[ins.b()], base[ins.c()], 1, ins.b(), 1, ins.c(), EXPR)       \
    ARITH(NAME##K, OPNUM, base[ins.b()], k[ins.x()], 1, ins.b(), 0, 0, EXPR)             \
    ARITH(NAME##KR, OPNUM, k[ins.x()], base[ins.b()], 0, 0, 1, ins.b(), EXPR)
        ARITH_FORMS(Add, 0, l + r)
        ARITH_FORMS(Sub, 1, l - r)
        ARITH_FORMS(Mul, 2, l * r)
        ARITH_FORMS(Div, 3, l / r)
#undef ARITH_FORMS
#undef ARITH
        L_Pow: {
            uint32_t xb = ins.w, xc = ins.x();
            SAVE_PC();
            auto res = vm_arith(vm, 4, RK(xb), RK(xc), xb < 256 ? 1 : 0, int(xb), xc < 256 ? 1 : 0, int(xc));
            if (!res) FAIL(res.error());
            RELOAD();
            base[a] = *res;
            DISPATCH();
        }
        L_Unm: {
            VmValue x = base[ins.b()];
            if (x.is_number()) {
                base[a] = vm_number(-x.as_number());
                DISPATCH();
            }
            SAVE_PC();
            if (x.is_string()) {
                double d;
                if (vm_str_to_number(vm.str(x), d)) {
                    base[a] = vm_number(-d);
                    DISPATCH();
                }
            }
            auto r = vm_try_bin_metamethod(vm, x, x, EvUnm);
            if (!r) FAIL(r.error());
            RELOAD();
            if (!*r) FAIL(vm_type_error(vm, x, 1, ins.b(), "perform arithmetic on"));
            base[a] = **r;
            DISPATCH();
        }
        L_Not: base[a] = vm_bool(base[ins.b()].is_falsy()); DISPATCH();
        L_Concat: {
            uint32_t b = ins.b(), c = ins.c();
            vm.top = uint64_t(ci->base) + ci->frame_size;
            SAVE_PC();
            auto r = vm_concat(vm, uint64_t(ci->base) + b, uint64_t(ci->base) + c);
            if (!r) FAIL(r.error());
            RELOAD();
            base[a] = base[b];
            ALLOC_CHECK();
            DISPATCH();
        }
        L_Jmp:
            if constexpr (kInstr) {
                // A forward jump with zero weight (marked A = 1) ends its run without counting:
                // its room goes back, when the frame counts by distance.
                if (a != 0 && uintptr_t(pc) < due + sizeof(Instruction)) {
                    const Instruction* to = pc + ins.offset();
                    MOVE_RUN(pc - 1, to);
                    pc = to;
                    DISPATCH();
                }
            }
            JUMP(ins.offset());
            DISPATCH();
        L_JmpCmp:
        L_JmpCmpK:
        L_JmpCmpKR: {
            VmValue l, r;
            if (Op(ins.op) == Op::JmpCmp) { l = base[ins.b()]; r = base[ins.c()]; }
            else if (Op(ins.op) == Op::JmpCmpK) { l = base[ins.b()]; r = k[ins.c()]; }
            else { l = k[ins.b()]; r = base[ins.c()]; }
            bool res;
            CompareKind kind = compare_kind(uint8_t(a));
            if (l.is_number() && r.is_number()) {
                double x = l.as_number(), y = r.as_number();
                res = kind == CompareKind::Eq ? x == y : kind == CompareKind::Lt ? x < y : x <= y;
            } else if (kind == CompareKind::Eq && l.bits == r.bits) {
                res = true;
            } else {
                SAVE_PC();
                VmResult<bool> rr = kind == CompareKind::Eq   ? vm_equal(vm, l, r)
                                    : kind == CompareKind::Lt ? vm_less_than(vm, l, r)
                                                              : vm_less_equal(vm, l, r);
                if (!rr) FAIL(rr.error());
                RELOAD();
                res = *rr;
            }
            if (res == bool(a & 1)) JUMP(ins.offset());
            DISPATCH();
        }
        L_JmpIf:
            if (base[a].truthy() == bool(ins.b() & 1)) JUMP(ins.offset());
            DISPATCH();
        L_TestSet: {
            VmValue v = base[ins.b()];
            if (v.truthy() == bool(ins.c() & 1)) {
                base[a] = v;
                JUMP(ins.offset());
            }
            DISPATCH();
        }
        L_Call: {
            if constexpr (!kInstr) {
                if (vm.instrumented) {
                    ci->saved_pc = pc - 1;
                    return LoopOutcome{};
                }
            } else if (uintptr_t(pc) >= due) [[unlikely]] {
                CHECKPOINT_TO(pc, pc);
            }
            // From here the room left at pc is due - pc; `anchor` is moved to pc where the run
            // goes on in this frame (the in-place call starts the callee's run instead).
            uint32_t b = ins.b(), c = ins.c();
            uint64_t func = uint64_t(ci->base) + a;
            uint32_t nargs = b != 0 ? b - 1 : uint32_t(vm.top - func - 1);
            int32_t wanted = int32_t(c) - 1;
            ci->saved_pc = pc;  // the VM's counter is brought up to date only before a call out
            VmValue fv = base[a];
            if (fv.is_function() && vm.calls.size() < vm.call_limit) {
                VmFunction& f = heap.functions.at(fv.index());
                if (!f.is_native && !f.slow_entry) {
                    uint64_t size = vm.stack.size();
                    uint64_t fs = f.frame_size, hw = f.high_water, np = f.num_params;
                    if (size < std::max(func + fs + 2, func + nargs + hw + 8)) {
                        if (func + nargs + hw + 7 >= size) vm_grow_stack(vm, hw);
                        if (vm.stack.size() <= func + fs + 1) vm_ensure_stack(vm, func + fs + 2);
                    }
                    VmValue* nb = vm.stack.data() + func + 1;
                    uint64_t clear_to = np;
                    if constexpr (kInstr) {
                        if (func + 1 < vm.stack_mark) clear_to = hw;
                    }
                    for (uint64_t r = std::min<uint64_t>(nargs, np); r < clear_to; ++r) nb[r] = kNil;
                    vm.top = func + 1 + fs;
                    uintptr_t room = 0;
                    if constexpr (kInstr) room = due - uintptr_t(ci->saved_pc);
                    const Proto* proto = f.proto.get();
                    CallRecord& rec = vm.calls.emplace_back();
                    rec.saved_pc = f.code;
                    rec.proto = proto;
                    rec.upvalues = f.upvalue_indexes.data();
                    rec.constants = f.constants;
                    rec.function = fv.index();
                    rec.base = uint32_t(func + 1);
                    rec.wanted = wanted;
                    rec.env = f.env;
                    rec.env_generation = vm.env_generation;
                    rec.owner = f.owner_id;
                    rec.frame_size = uint16_t(fs);
                    rec.caller_plain = room != 0;
                    ci = &rec;
                    pc = f.code;
                    base = nb;
                    k = f.constants;
                    heap.current_owner = f.owner_id;
                    ENTER_RUN(proto, room);
                    DISPATCH();
                }
                if (f.is_native) {
                    if constexpr (kInstr) anchor = pc;
                    FLUSH();
                    CALL_OUT_KEEPING_ROOM(vm_call_native(vm, fv.index(), func, nargs, wanted));
                    if (c != 0) vm.top = uint64_t(ci->base) + ci->frame_size;
                    ALLOC_CHECK();
                    DISPATCH();
                }
            }
            if constexpr (kInstr) anchor = pc;
            FLUSH();
            PrecallResult pr = vm_precall(vm, func, nargs, wanted, false);
            if (pr.kind == Precall::Error) FAIL(pr.error);
            if (pr.kind == Precall::NativeDone) {
                RELOAD();
                if (c != 0) vm.top = uint64_t(ci->base) + ci->frame_size;
                ALLOC_CHECK();
                DISPATCH();
            }
            if constexpr (!kInstr) {
                if (vm.stack_mark != 0) return LoopOutcome{};
            }
            goto load_frame;
        }
        L_TailCall: {
            if constexpr (!kInstr) {
                if (vm.instrumented) {
                    ci->saved_pc = pc - 1;
                    return LoopOutcome{};
                }
            } else {
                CHECKPOINT_TO(pc, pc);
            }
            uint32_t b = ins.b();
            uint64_t func = uint64_t(ci->base) + a;
            uint32_t nargs = b != 0 ? b - 1 : uint32_t(vm.top - func - 1);
            SAVE_PC();
            VmValue fv = base[a];
            if (fv.is_function() && !heap.functions.at(fv.index()).is_native) {
                if (vm.calls.size() >= vm.call_limit) {
                    auto g = vm_grow_call_records(vm);
                    if (!g) FAIL(g.error());
                    RELOAD();
                }
                vm_close_upvalues(vm, ci->base);
                {
                    const VmFunction& f = heap.functions.at(fv.index());
                    uint64_t kk = f.proto->is_vararg ? 2 : 1, pp = f.proto->is_vararg ? f.num_params : nargs;
                    if (func + kk + pp + f.high_water + 6 >= vm.stack.size()) vm_grow_stack(vm, f.high_water);
                }
                CallRecord old = vm.calls.back();
                vm.calls.pop_back();
                uint64_t dest = uint64_t(old.base) - 1;
                for (uint64_t i = 0; i <= nargs; ++i) vm.stack[dest + i] = vm.stack[func + i];
                vm.top = dest + 1 + nargs;
                bool clear = false;
                if constexpr (kInstr) clear = dest < vm.stack_mark;
                PrecallResult pr = vm_precall(vm, dest, nargs, old.wanted, clear);
                if (pr.kind == Precall::Error) {
                    vm.calls.push_back(old);
                    FAIL(pr.error);
                }
                if (pr.kind == Precall::NativeDone) vm_fatal("a tail call completed a native call");
                CallRecord& nr = vm.calls.back();
                nr.tail_calls = old.tail_calls == 0xFFFFFFFFu ? old.tail_calls : old.tail_calls + 1;
                nr.entry = old.entry;
                if constexpr (!kInstr) {
                    if (vm.stack_mark != 0) return LoopOutcome{};
                }
                goto load_frame;
            }
            PrecallResult pr = vm_precall(vm, func, nargs, -1, false);
            if (pr.kind == Precall::Error) FAIL(pr.error);
            if (pr.kind == Precall::NativeDone) {
                RELOAD();
                DISPATCH();
            }
            if constexpr (!kInstr) {
                if (vm.stack_mark != 0) return LoopOutcome{};
            }
            goto load_frame;
        }
        L_Return:
        L_Return1: {
            uint64_t n;
            uint64_t src = uint64_t(ci->base) + a;
            if (Op(ins.op) == Op::Return1) n = 1;
            else n = ins.b() != 0 ? uint64_t(ins.b()) - 1 : vm.top - src;
            if (!vm.open_upvalues.empty()) vm_close_upvalues(vm, ci->base);
            int32_t w = ci->wanted;
            uint64_t d = uint64_t(ci->base) - 1;
// Pops the returning record and moves the results to its function slot.
#define POP_AND_PLACE_RESULTS()                                     \
    do {                                                            \
        vm.calls.pop_back();                                        \
        if (w == 1) {                                               \
            if (n >= 1) vm.stack[d] = vm.stack[src];                \
            else vm_move_results(vm, d, src, 0, 1);                 \
        } else if (w == 0) {                                        \
            vm.top = d;                                             \
        } else {                                                    \
            vm_move_results(vm, d, src, n, w);                      \
        }                                                           \
    } while (0)
// The caller's frame again (not an entry return): its `top` when it wanted a fixed count.
#define RESUME_CALLER()                                                     \
    do {                                                                    \
        if (w != -1) {                                                      \
            const CallRecord& caller = vm.calls.back();                     \
            vm.top = uint64_t(caller.base) + caller.frame_size;             \
        }                                                                   \
    } while (0)
            if constexpr (kInstr) {
                // A frame pushed in place by a caller that counts by distance (never an entry
                // frame) hands the room left straight back to it.
                if (uintptr_t(pc) < due && ci->caller_plain) [[likely]] {
                    uintptr_t room = due - uintptr_t(pc);
                    POP_AND_PLACE_RESULTS();
                    RESUME_CALLER();
                    LOAD_RECORD();
                    anchor = pc;
                    due = uintptr_t(pc) + room;
                    DISPATCH();
                }
            }
            uint64_t counted = 0;  // the returning frame's straight run, ticked in the caller
            if constexpr (kInstr) {
                if (uintptr_t(pc) < due) {
                    vm.hook_counter = vm.tick_limit - (due - uintptr_t(pc)) / sizeof(Instruction);
                } else {
                    FLUSH();
                    counted = COUNT_TO(pc);
                }
            }
            uint8_t entry = ci->entry;
            POP_AND_PLACE_RESULTS();
            if (entry) {
                if (w == 1 && n >= 1) vm.top = d + 1;
                if constexpr (kInstr) {
                    RETURN_TICK(counted);
                }
                return LoopOutcome{0, 1, kNil};
            }
            RESUME_CALLER();
            if constexpr (kInstr) {
                RETURN_TICK(counted);
                goto load_frame;
            }
            LOAD_RECORD();
            DISPATCH();
#undef POP_AND_PLACE_RESULTS
#undef RESUME_CALLER
        }
        L_ForLoopUp: {
            // The step is known to be positive; the continuing index is never NaN.
            VmValue* ra = base + a;
            if (ra[0].is_number() && ra[1].is_number() && ra[2].is_number()) [[likely]] {
                double idx = ra[0].as_number() + ra[2].as_number();
                if (idx <= ra[1].as_number()) {
                    ra[0] = VmValue{std::bit_cast<uint64_t>(idx)};
                    BACK_JUMP(pc + ins.offset());
                }
                DISPATCH();
            }
            goto for_loop_general;
        }
        L_ForLoop: {
            VmValue* ra = base + a;
            if (ra[0].is_number() && ra[1].is_number() && ra[2].is_number()) [[likely]] {
                double step = ra[2].as_number(), lim = ra[1].as_number();
                double idx = ra[0].as_number() + step;
                if (step > 0 ? idx <= lim : idx >= lim) {
                    ra[0] = VmValue{std::bit_cast<uint64_t>(idx)};
                    BACK_JUMP(pc + ins.offset());
                }
                DISPATCH();
            }
            goto for_loop_general;
        }
        for_loop_general: {
            VmValue* ra = base + a;
            bool up = Op(ins.op) == Op::ForLoopUp;
            if (!(ra[0].is_number() && ra[1].is_number())) {
                SAVE_PC();
                auto r = vm_for_prep_check(vm, uint64_t(ci->base) + a);
                if (!r) FAIL(r.error());
                RELOAD();
                ra = base + a;
            } else if (!up && !ra[2].is_number()) {
                SAVE_PC();
                auto r = vm_for_prep_check(vm, uint64_t(ci->base) + a);
                if (!r) FAIL(r.error());
                RELOAD();
                ra = base + a;
            }
            double idx = ra[0].as_number(), lim = ra[1].as_number();
            bool cont;
            if (up) {
                double step = ra[2].is_number() ? ra[2].as_number() : std::nan("");
                idx += step;
                cont = idx <= lim;
            } else {
                double step = ra[2].as_number();
                idx += step;
                cont = step > 0 ? idx <= lim : idx >= lim;
            }
            if (cont) {
                ra[0] = vm_number(idx);
                JUMP(ins.offset());
            }
            DISPATCH();
        }
        L_TForPrep: {
            if (base[a].is_table()) {
                base[a + 1] = base[a];
                base[a] = raw_get_str(heap.table(vm.globals), vm.event(EvNext));
            }
            JUMP(ins.offset());
            DISPATCH();
        }
        L_TForLoop: {
            uint32_t nv = ins.b();
            uint32_t cb = a + nv + 2;
            bool done = false;
            if (!vm.next_fn.is_nil() && base[a].bits == vm.next_fn.bits && base[a + 1].is_table()) {
                TableNextResult r = table_next(heap.table(base[a + 1]), base[a + 2]);
                if (r.kind != TableNextResult::InvalidKey) {
                    bool pair = r.kind == TableNextResult::Pair;
                    VmValue key = pair ? r.key : kNil, val = pair ? r.value : kNil;
                    base[a + 2] = key;
                    for (uint32_t i = 1; i < nv; ++i) base[a + 2 + i] = (i == 1) ? val : kNil;
                    uint32_t fsz = ci->frame_size;
                    auto put = [&](uint32_t reg, VmValue v) {
                        if (reg < fsz) base[reg] = v;
                    };
                    put(cb, key);
                    put(cb + 1, nv == 1 ? base[a + 1] : val);
                    put(cb + 2, nv < 3 ? key : kNil);
                    if (pair) put(cb + 3, nv < 4 ? val : kNil);
                    for (uint32_t i = 4; i < nv; ++i) put(cb + i, kNil);
                    done = true;
                }
            }
            if (!done) {
                base[cb] = base[a];
                base[cb + 1] = base[a + 1];
                base[cb + 2] = base[a + 2];
                vm.top = uint64_t(ci->base) + cb + 3;
                SAVE_PC();
                CALL_OUT_KEEPING_ROOM(vm_call(vm, uint64_t(ci->base) + cb, 2, int32_t(nv)));
                vm.top = uint64_t(ci->base) + ci->frame_size;
                for (uint32_t i = 0; i < nv; ++i) base[a + 2 + i] = base[cb + i];
            }
            const Instruction jmp = *pc;
            if (Op(jmp.op) != Op::Jmp) vm_fatal("a generic for loop without its jump");
            if (base[a + 2].is_nil()) {
                ++pc;
                if constexpr (kInstr) {
                    COUNT_AND_MOVE(pc - 1, pc);
                }
            } else {
                ++pc;
                JUMP(jmp.offset());
            }
            DISPATCH();
        }
        L_SetList:
        L_SetListTop: {
            uint64_t count = Op(ins.op) == Op::SetList ? ins.w : vm.top - (uint64_t(ci->base) + a) - 1;
            VmTable& t = heap.table(base[a]);
            for (uint64_t i = count; i >= 1; --i) {
                double key = double(ins.d) + double(i);
                SlotRef s = key <= 2147483647.0 ? table_find_int(t, int32_t(key)) : SlotRef::absent();
                if (!s.found()) {
                    auto r = table_new_key(t, vm_number(key));
                    if (auto* e = std::get_if<TableSetError>(&r)) {
                        SAVE_PC();
                        FAIL(vm_run_error(vm, table_set_error_text(*e)));
                    }
                    s = std::get<SlotRef>(r);
                }
                table_slot(t, s) = base[a + i];
            }
            if (Op(ins.op) == Op::SetListTop) vm.top = uint64_t(ci->base) + ci->frame_size;
            DISPATCH();
        }
        L_Close: vm_close_upvalues(vm, uint64_t(ci->base) + a); DISPATCH();
        L_Closure: {
            const std::shared_ptr<Proto>& child = ci->proto->children[ins.d];
            uint32_t ups[256];
            size_t nups = std::min<size_t>(child->upvalue_descs.size(), 256);
            for (size_t u = 0; u < nups; ++u) {
                const UpvalueDesc& d = child->upvalue_descs[u];
                ups[u] = d.from_registers ? vm_find_upvalue(vm, uint64_t(ci->base) + d.index) : ci->upvalues[d.index];
            }
            refresh_env(vm, *ci);
            // Only an allocation: no script runs, the stack and the records stay where they are.
            uint32_t fi = heap_new_script_closure(heap, child, ups, nups, ci->env);
            base[a] = vm_function_value(fi);
            vm.top = uint64_t(ci->base) + ci->frame_size;
            ALLOC_CHECK();
            DISPATCH();
        }
    }
#undef DISPATCH
#undef RELOAD
#undef FAIL
#undef CALL_OUT_KEEPING_ROOM
#undef RK
#undef ALLOC_CHECK
#undef COUNT_TO
#undef CHECKPOINT_TO
#undef MOVE_RUN
#undef COUNT_AND_MOVE
#undef FLUSH
#undef SYNC
#undef ENTER_RUN
#undef LOAD_RECORD
#undef START_RUN
#undef SAVE_PC
#undef RETURN_TICK
#undef BACK_JUMP
#undef JUMP
}

LoopOutcome vm_run_fast(LuaVm& vm) { return run_loop<false>(vm); }
LoopOutcome vm_run_instrumented(LuaVm& vm) { return run_loop<true>(vm); }

VmResult<void> vm_execute(LuaVm& vm) {
    for (;;) {
        LoopOutcome o = (vm.instrumented || vm.stack_mark != 0) ? vm_run_instrumented(vm) : vm_run_fast(vm);
        if (o.failed) return VmError(o.error);
        if (o.finished) return {};
    }
}

}  // namespace korvath::lua
