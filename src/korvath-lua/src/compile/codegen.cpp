// The code generator: registers, constants, jump lists, discharging expression descriptors,
// operators with constant folding, stores, and the reference-count bookkeeping (weights and
// correction) that mirrors the Lua 5.0 compiler's instruction counts.

#include <bit>
#include <cmath>

#include "vm/vm_state.hpp"
#include "parse/parser.hpp"
#include "vm/internal.hpp"

namespace korvath::lua {

namespace {
bool is_jump_op(uint8_t op) { return (op >= 31 && op <= 36) || (op >= 41 && op <= 43); }
}  // namespace

void Parser::patch_pending() {
    FunctionState& f = fs();
    if (f.pending_jumps != kNoJump) {
        int32_t l = f.pending_jumps;
        f.pending_jumps = kNoJump;
        patch_list_to(l, f.pc(), kNoReg, f.pc());
    }
}

uint32_t Parser::emit(Instruction i, uint32_t weight) {
    patch_pending();
    FunctionState& f = fs();
    f.code.push_back(i);
    f.lines.push_back(lex_.lastline);
    f.reference_pcs.push_back(f.weight_total);
    f.weight_total += weight;
    return f.pc() - 1;
}

uint32_t Parser::emit_here(Instruction i, uint32_t weight) { return emit(i, weight); }

void Parser::reserve_register() {
    FunctionState& f = fs();
    if (f.free_reg >= f.max_stack) {
        if (f.free_reg <= 248) f.max_stack = uint8_t(f.free_reg + 1);
        else lex_.lexer_error_near("function or expression too complex");
    }
    f.high_water = std::max<uint8_t>(f.high_water, uint8_t(f.free_reg + 1));
    f.free_reg += 1;
}

void Parser::reserve_registers(uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) reserve_register();
}

void Parser::check_stack_3() {
    FunctionState& f = fs();
    if (uint32_t(f.free_reg) + 3 > f.max_stack) {
        if (f.free_reg > 246) lex_.lexer_error_near("function or expression too complex");
        f.max_stack = uint8_t(f.free_reg + 3);
    }
    f.high_water = std::max<uint8_t>(f.high_water, uint8_t(f.free_reg + 3));
}

uint32_t Parser::add_constant(ConstKey key, VmValue v) {
    FunctionState& f = fs();
    if (auto it = f.const_map.find(key); it != f.const_map.end()) return it->second;
    if (f.constants.size() > kMaxConstants - 1) lex_.error_plain("constant table overflow");
    f.constants.push_back(v);
    uint32_t idx = uint32_t(f.constants.size() - 1);
    f.const_map.emplace(key, idx);
    return idx;
}

uint32_t Parser::string_constant(std::string_view s, bool note) {
    StrRef r = heap_intern(vm_.heap, s);
    ConstKey key{3, r.id};
    if (note) note_reference(key);
    return add_constant(key, r.value());
}

ConstKey Parser::number_key(double d) {
    if (d == 0) d = 0.0;
    uint64_t bits = std::bit_cast<uint64_t>(d);
    if (d != d) bits = (bits & 0x8000000000000000ull) | kQuietNaN;
    return ConstKey{2, bits};
}

void Parser::note_reference_one() { note_reference(number_key(1.0)); }

int32_t Parser::jump_next(uint32_t pc) {
    int32_t off = fs().code[pc].offset();
    if (off == kNoJump) return kNoJump;
    return int32_t(pc) + 1 + off;
}

void Parser::fix_jump(uint32_t pc, uint32_t target) {
    FunctionState& f = fs();
    Instruction& j = f.code[pc];
    if (!is_jump_op(j.op)) vm_fatal("not a jump: " + instruction_text(j));
    int64_t rt = target < f.code.size() ? int64_t(f.reference_pcs[target]) : int64_t(f.weight_total);
    int64_t d = rt - (int64_t(f.reference_pcs[pc]) + ((j.op >= 32 && j.op <= 36) ? 1 : 0)) - 1;
    if (d > 131071 || d < -131071) lex_.lexer_error_near("control structure too long");
    j.d = uint32_t(int32_t(int64_t(target) - int64_t(pc) - 1));
}

void Parser::concat_jumps(int32_t& l1, int32_t l2) {
    if (l2 == kNoJump) return;
    if (l1 == kNoJump) {
        l1 = l2;
        return;
    }
    int32_t list = l1;
    for (int32_t next; (next = jump_next(uint32_t(list))) != kNoJump;) list = next;
    fix_jump(uint32_t(list), uint32_t(l2));
}

int32_t Parser::emit_jump() {
    FunctionState& f = fs();
    int32_t pending = f.pending_jumps;
    f.pending_jumps = kNoJump;
    int32_t j = int32_t(emit(make_ad(Op::Jmp, 0, uint32_t(kNoJump)), 1));
    concat_jumps(j, pending);
    return j;
}

void Parser::patch_list_to(int32_t list, uint32_t vtarget, uint8_t reg, uint32_t dtarget) {
    while (list != kNoJump) {
        int32_t next = jump_next(uint32_t(list));
        Instruction& j = fs().code[size_t(list)];
        if (Op(j.op) == Op::TestSet) {
            if (reg == kNoReg || reg == j.b()) {
                uint8_t src = j.b(), value = j.c();
                j = make_ad(Op::JmpIf, src, j.d);
                j.w = value;
            } else {
                j.a = reg;
            }
            fix_jump(uint32_t(list), vtarget);
        } else {
            fix_jump(uint32_t(list), dtarget);
        }
        list = next;
    }
}

void Parser::patch_to_here(int32_t list) {
    FunctionState& f = fs();
    f.last_target = f.weight_total;
    concat_jumps(f.pending_jumps, list);
}

void Parser::patch_list(int32_t list, uint32_t target) {
    if (target == fs().pc()) patch_to_here(list);
    else patch_list_to(list, target, kNoReg, target);
}

void Parser::remove_values(int32_t list) {
    for (; list != kNoJump; list = jump_next(uint32_t(list))) {
        Instruction& j = fs().code[size_t(list)];
        if (Op(j.op) == Op::TestSet) {
            uint8_t src = j.b(), value = j.c();
            j = make_ad(Op::JmpIf, src, j.d);
            j.w = value;
        }
    }
}

bool Parser::need_values(int32_t list) {
    for (; list != kNoJump; list = jump_next(uint32_t(list)))
        if (Op(fs().code[size_t(list)].op) != Op::TestSet) return true;
    return false;
}

void Parser::free_reg(uint8_t r) {
    FunctionState& f = fs();
    if (r >= f.active_locals && r < kNoReg) f.free_reg -= 1;
}

void Parser::free_expr(const ExprDesc& e) {
    if (e.kind == ExprKind::InRegister) free_reg(e.reg);
}

void Parser::discharge_vars(ExprDesc& e) {
    switch (e.kind) {
    case ExprKind::Local: e.kind = ExprKind::InRegister; break;
    case ExprKind::Upvalue:
        e.info = emit(make_aw(Op::GetUpval, 0, e.aux), 1);
        e.kind = ExprKind::Relocatable;
        break;
    case ExprKind::Global:
        e.info = emit(make_ad(Op::GetGlobal, 0, e.const_index), 1);
        e.kind = ExprKind::Relocatable;
        break;
    case ExprKind::Indexed: {
        if (e.aux < 256) free_reg(uint8_t(e.aux));
        free_reg(e.reg);
        bool str_key = e.aux >= 256 && fs().constants[e.aux - 256].is_string();
        if (str_key) e.info = emit(make_aw(Op::GetField, 0, e.reg, uint32_t(e.aux - 256)), 1);
        else e.info = emit(make_aw(Op::GetTable, 0, e.reg, e.aux), 1);
        e.kind = ExprKind::Relocatable;
        break;
    }
    case ExprKind::OpenCall:
        call_to_value(e);
        break;
    default: break;
    }
}

void Parser::discharge_to_register(ExprDesc& e, uint8_t r) {
    discharge_vars(e);
    FunctionState& f = fs();
    switch (e.kind) {
    case ExprKind::Nil: emit_nil(r, 1); break;
    case ExprKind::True:
    case ExprKind::False:
        if (e.folded) f.correction -= 1;
        emit(make_abc(Op::LoadBool, r, e.kind == ExprKind::True ? 1 : 0, 0), 1);
        break;
    case ExprKind::Constant: emit(make_ad(Op::LoadK, r, e.const_index), 1); break;
    case ExprKind::Number: {
        if (e.folded) f.correction -= 1;
        uint32_t kidx = add_constant(number_key(e.number), vm_number(e.number));
        emit(make_ad(Op::LoadK, r, kidx), 1);
        break;
    }
    case ExprKind::Relocatable: {
        Instruction& i = instr(e);
        uint8_t op = i.op;
        bool ok = op == 0 || op == 1 || op == 3 || op == 4 || op == 6 || op == 8 || op == 10 || op == 12 || (op >= 15 && op <= 30) ||
                  op == 48;
        if (!ok) vm_fatal("not relocatable: " + instruction_text(i));
        i.a = r;
        break;
    }
    case ExprKind::InRegister:
        if (e.reg != r) emit(make_abc(Op::Move, r, e.reg, 0), 1);
        break;
    default: return;  // Void, Jump
    }
    e.kind = ExprKind::InRegister;
    e.reg = r;
}

void Parser::discharge_to_any_register(ExprDesc& e) {
    if (e.kind != ExprKind::InRegister) {
        reserve_register();
        discharge_to_register(e, uint8_t(fs().free_reg - 1));
    }
}

void Parser::expr_to_register(ExprDesc& e, uint8_t r) {
    discharge_to_register(e, r);
    FunctionState& f = fs();
    if (e.kind == ExprKind::Jump) concat_jumps(e.true_list, int32_t(e.info));
    if (e.has_jumps()) {
        uint32_t p_f = uint32_t(kNoJump), p_t = uint32_t(kNoJump);
        if (need_values(e.true_list) || need_values(e.false_list)) {
            int32_t fj = e.kind == ExprKind::Jump ? kNoJump : emit_jump();
            f.last_target = f.weight_total;
            p_f = emit(make_abc(Op::LoadBool, r, 0, 0), 1);
            emit(make_ad(Op::Jmp, 0, 1), 0);
            f.last_target = f.weight_total;
            p_t = emit(make_abc(Op::LoadBool, r, 1, 0), 1);
            patch_to_here(fj);
        }
        f.last_target = f.weight_total;
        patch_pending();
        uint32_t final_target = f.pc();
        patch_list_to(e.false_list, final_target, r, p_f);
        patch_list_to(e.true_list, final_target, r, p_t);
    }
    e.true_list = e.false_list = kNoJump;
    e.kind = ExprKind::InRegister;
    e.reg = r;
}

void Parser::expr_to_next_register(ExprDesc& e) {
    discharge_vars(e);
    free_expr(e);
    reserve_register();
    expr_to_register(e, uint8_t(fs().free_reg - 1));
}

uint8_t Parser::expr_to_any_register(ExprDesc& e) {
    discharge_vars(e);
    if (e.kind == ExprKind::InRegister) {
        if (!e.has_jumps()) return e.reg;
        if (e.reg >= fs().active_locals) {
            expr_to_register(e, e.reg);
            return e.reg;
        }
    }
    expr_to_next_register(e);
    return e.reg;
}

uint16_t Parser::expr_to_rk(ExprDesc& e) {
    if (e.has_jumps()) expr_to_any_register(e);
    else discharge_vars(e);
    FunctionState& f = fs();
    switch (e.kind) {
    case ExprKind::Constant:
        if (e.const_index <= 255) return uint16_t(256 + e.const_index);
        break;
    case ExprKind::Nil:
        if (f.constants.size() < 256) {
            note_reference(ConstKey{0, 0});
            e.const_index = add_constant(ConstKey{0, 0}, kNil);
            e.kind = ExprKind::Constant;
            return uint16_t(256 + e.const_index);
        }
        break;
    case ExprKind::True:
    case ExprKind::False:
        if (f.constants.size() < 256) {
            bool b = e.kind == ExprKind::True;
            if (!e.folded) f.correction += 1;
            e.const_index = add_constant(ConstKey{1, b ? 1u : 0u}, vm_bool(b));
            e.kind = ExprKind::Constant;
            return uint16_t(256 + e.const_index);
        }
        break;
    case ExprKind::Number:
        if (f.constants.size() < 256) {
            e.const_index = add_constant(number_key(e.number), vm_number(e.number));
            e.kind = ExprKind::Constant;
            return uint16_t(256 + e.const_index);
        }
        break;
    default: break;
    }
    return expr_to_any_register(e);
}

void Parser::emit_nil(uint8_t first, uint32_t count) {
    FunctionState& f = fs();
    uint8_t last = uint8_t(first + count - 1);
    if (f.last_target >= int64_t(f.weight_total)) {
        emit(make_abc(Op::LoadNil, first, last, 0), 1);
        return;
    }
    if (f.weight_total > 0) {
        if (!f.code.empty() && f.pending_jumps == kNoJump) {
            Instruction& prev = f.code.back();
            if (Op(prev.op) == Op::LoadNil && prev.a <= first && first <= uint32_t(prev.b()) + 1) {
                if (last > prev.b()) prev.w = last;
                return;
            }
        }
        emit(make_abc(Op::LoadNil, first, last, 0), 1);
        return;
    }
    if (f.nil_open && f.nil_first <= first && first <= uint32_t(f.nil_last) + 1) {
        f.nil_last = std::max(f.nil_last, last);
    } else {
        f.correction += 1;
        f.nil_open = 1;
        f.nil_first = first;
        f.nil_last = last;
    }
    if (first >= f.active_locals) {
        emit(make_abc(Op::LoadNil, first, last, 0), 0);
        f.hidden_prefix += 1;
    } else {
        f.correction -= 1;
        emit(make_abc(Op::LoadNil, first, last, 0), 1);
    }
}

uint32_t Parser::jump_on_condition(ExprDesc& e, bool value) {
    FunctionState& f = fs();
    if (e.kind == ExprKind::Relocatable && Op(instr(e).op) == Op::Not && uint32_t(e.info) == f.pc() - 1) {
        uint8_t src = instr(e).b();
        f.weight_total = f.reference_pcs.back();
        f.code.pop_back();
        f.lines.pop_back();
        f.reference_pcs.pop_back();
        Instruction j = make_ad(Op::JmpIf, src, uint32_t(kNoJump));
        j.w = value ? 0 : 1;
        return emit(j, 2);
    }
    discharge_to_any_register(e);
    free_expr(e);
    Instruction j = make_ad(Op::TestSet, kNoReg, uint32_t(kNoJump));
    j.w = uint16_t(e.reg | ((value ? 1 : 0) << 8));
    return emit(j, 2);
}

void Parser::go_if_true(ExprDesc& e) {
    discharge_vars(e);
    FunctionState& f = fs();
    int32_t pc;
    switch (e.kind) {
    case ExprKind::Number:
        if (e.folded) f.correction += 2;
        pc = kNoJump;
        break;
    case ExprKind::True:
        if (e.folded) f.correction += 1;
        pc = kNoJump;
        break;
    case ExprKind::Constant: pc = kNoJump; break;
    case ExprKind::False:
        f.correction -= e.folded ? 1 : 2;
        pc = int32_t(jump_on_condition(e, false));
        break;
    case ExprKind::Jump: {
        Instruction& i = instr(e);
        if (i.op < 32 || i.op > 34) vm_fatal("not a comparison: " + instruction_text(i));
        i.a ^= 1;
        pc = int32_t(e.info);
        break;
    }
    default: pc = int32_t(jump_on_condition(e, false)); break;
    }
    concat_jumps(e.false_list, pc);
    patch_to_here(e.true_list);
    e.true_list = kNoJump;
}

void Parser::go_if_false(ExprDesc& e) {
    discharge_vars(e);
    FunctionState& f = fs();
    int32_t pc;
    switch (e.kind) {
    case ExprKind::Nil: pc = kNoJump; break;
    case ExprKind::False:
        if (e.folded) f.correction += 1;
        pc = kNoJump;
        break;
    case ExprKind::True:
        f.correction -= e.folded ? 1 : 2;
        pc = int32_t(jump_on_condition(e, true));
        break;
    case ExprKind::Jump: pc = int32_t(e.info); break;
    default: pc = int32_t(jump_on_condition(e, true)); break;
    }
    concat_jumps(e.true_list, pc);
    patch_to_here(e.false_list);
    e.false_list = kNoJump;
}

void Parser::emit_comparison(CompareKind kind, int sense, ExprDesc& e1, ExprDesc& e2) {
    uint16_t b = expr_to_rk(e1);
    uint16_t c = expr_to_rk(e2);
    free_expr(e2);
    free_expr(e1);
    uint16_t left = b, right = c;
    if (sense == 0 && kind != CompareKind::Eq) std::swap(left, right);
    uint8_t cmp = uint8_t(uint8_t(kind) * 2 + ((sense == 1 || kind != CompareKind::Eq) ? 1 : 0));
    Op op;
    FunctionState& f = fs();
    if (left < 256) {
        op = right < 256 ? Op::JmpCmp : Op::JmpCmpK;
    } else if (right < 256) {
        op = Op::JmpCmpKR;
    } else {
        emit(make_ad(Op::LoadK, f.free_reg, uint32_t(left - 256)), 0);
        f.high_water = std::max<uint8_t>(f.high_water, uint8_t(f.free_reg + 1));
        left = f.free_reg;
        op = Op::JmpCmpK;
    }
    uint8_t lb = uint8_t(left < 256 ? left : left - 256), rb = uint8_t(right < 256 ? right : right - 256);
    Instruction i{uint8_t(op), cmp, uint16_t(lb | (rb << 8)), uint32_t(kNoJump)};
    e1.info = emit(i, 2);
    e1.kind = ExprKind::Jump;
}

void Parser::emit_arith(int op, ExprDesc& e1, ExprDesc& e2) {
    FunctionState& f = fs();
    if (op <= 3 && e1.kind == ExprKind::Number && e2.kind == ExprKind::Number && !e1.has_jumps() &&
        !e2.has_jumps()) {
        double x = e1.number, y = e2.number, r = 0;
        bool fold = true;
        switch (op) {
        case 0: r = x + y; break;
        case 1: r = x - y; break;
        case 2: r = x * y; break;
        default:
            if (y == 0) fold = false;
            else r = x / y;
        }
        if (fold && r == r) {
            e1.number = r;
            e1.folded = 1;
            f.correction += 1;
            return;
        }
    }
    uint16_t rk2 = expr_to_rk(e2);
    uint16_t rk1 = expr_to_rk(e1);
    if (rk1 > rk2) {
        free_expr(e1);
        free_expr(e2);
    } else {
        free_expr(e2);
        free_expr(e1);
    }
    Instruction i;
    if (op == 4) {
        i = make_aw(Op::Pow, 0, rk1, rk2);
    } else if (op == 5) {
        i = make_abc(Op::Concat, 0, uint8_t(rk1), uint8_t(rk2));
    } else {
        static const Op rr[4] = {Op::Add, Op::Sub, Op::Mul, Op::Div};
        static const Op kf[4] = {Op::AddK, Op::SubK, Op::MulK, Op::DivK};
        static const Op kr[4] = {Op::AddKR, Op::SubKR, Op::MulKR, Op::DivKR};
        if (rk1 < 256 && rk2 < 256) {
            i = make_abc(rr[op], 0, uint8_t(rk1), uint8_t(rk2));
        } else if (rk1 < 256) {
            i = make_aw(kf[op], 0, rk1, uint32_t(rk2 - 256));
        } else if (rk2 < 256) {
            i = make_aw(kr[op], 0, rk2, uint32_t(rk1 - 256));
        } else {
            emit(make_ad(Op::LoadK, f.free_reg, uint32_t(rk1 - 256)), 0);
            f.high_water = std::max<uint8_t>(f.high_water, uint8_t(f.free_reg + 1));
            i = make_aw(kf[op], 0, f.free_reg, uint32_t(rk2 - 256));
        }
    }
    e1.info = emit(i, 1);
    e1.kind = ExprKind::Relocatable;
    e1.true_list = e1.false_list = kNoJump;
}

void Parser::store_var(ExprDesc& var, ExprDesc& value) {
    switch (var.kind) {
    case ExprKind::Local:
        free_expr(value);
        expr_to_register(value, var.reg);
        return;
    case ExprKind::Upvalue: {
        uint8_t r = expr_to_any_register(value);
        emit(make_aw(Op::SetUpval, r, var.aux), 1);
        break;
    }
    case ExprKind::Global: {
        uint8_t r = expr_to_any_register(value);
        emit(make_ad(Op::SetGlobal, r, var.const_index), 1);
        break;
    }
    case ExprKind::Indexed: {
        uint16_t x = expr_to_rk(value);
        emit_set_table(var.reg, var.aux, x);
        break;
    }
    default: vm_fatal("not a variable");
    }
    free_expr(value);
}

void Parser::emit_set_table(uint8_t t, uint16_t key, uint16_t value) {
    if (key >= 256 && fs().constants[key - 256].is_string())
        emit(make_aw(Op::SetField, t, uint16_t(key - 256), value), 1);
    else
        emit(make_aw(Op::SetTable, t, key, value), 1);
}

void Parser::make_indexed(ExprDesc& t, ExprDesc& key) {
    if (t.kind != ExprKind::InRegister) vm_fatal("the table is in a register");
    uint16_t k = expr_to_rk(key);
    t.aux = k;
    t.kind = ExprKind::Indexed;
}

void Parser::emit_set_list(uint8_t t, uint32_t items, int32_t count) {
    uint32_t first = (items - 1) & ~31u;
    if (count < 0) emit(make_ad(Op::SetListTop, t, first), 1);
    else emit(make_aw(Op::SetList, t, uint16_t(count), first), 1);
    fs().free_reg = uint8_t(t + 1);
}

void Parser::set_multiple_results(ExprDesc& e) {
    if (e.kind == ExprKind::OpenCall) {
        Instruction& i = instr(e);
        i.w = uint16_t(i.b());  // results byte := 0
    }
}

void Parser::call_to_value(ExprDesc& e) {
    if (e.kind == ExprKind::OpenCall) {
        Instruction& i = instr(e);
        if (Op(i.op) != Op::Call) vm_fatal("the call is a Call");
        e.kind = ExprKind::InRegister;
        e.reg = i.a;
    }
}

void Parser::set_last_line(uint32_t line) {
    FunctionState& f = fs();
    if (f.code.empty()) return;
    const Instruction& last = f.code.back();
    if (Op(last.op) == Op::Closure && last.d < f.children.size() && !f.children[last.d]->upvalue_descs.empty())
        return;
    f.lines.back() = line;
}

}  // namespace korvath::lua
