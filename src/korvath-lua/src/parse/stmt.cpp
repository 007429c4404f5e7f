// The parser: statements, blocks and scopes.

#include "parse/parser.hpp"

#include "vm/vm_state.hpp"
#include "vm/internal.hpp"

namespace korvath::lua {

bool Parser::check_block_end() const {
    uint8_t k = lex_.current().kind;
    return k == TkElse || k == TkElseif || k == TkEnd || k == TkUntil || k == TkEos;
}

void Parser::parse_statement_list() {
    enter_level();
    while (!check_block_end()) {
        bool last = parse_statement();
        if (is_char(';')) lex_.lexer_next();
        fs().free_reg = fs().active_locals;
        if (last) break;
    }
    leave_level();
}

bool Parser::parse_statement() {
    uint32_t line = lex_.line;
    switch (lex_.current().kind) {
    case TkIf: parse_if(line); return false;
    case TkWhile: parse_while(line); return false;
    case TkDo:
        lex_.lexer_next();
        parse_block();
        expect_closing(TkEnd, TkDo, line);
        return false;
    case TkFor: parse_for(line); return false;
    case TkRepeat: parse_repeat(line); return false;
    case TkFunction: parse_function_stat(line); return false;
    case TkLocal:
        lex_.lexer_next();
        if (test_token(TkFunction)) parse_local_function();
        else parse_local();
        return false;
    case TkReturn: parse_return(); return true;
    case TkBreak:
        lex_.lexer_next();
        parse_break();
        return true;
    default: parse_expr_stat(); return false;
    }
}

void Parser::open_block(bool breakable) {
    FunctionState& f = fs();
    f.blocks.push_back(BlockScope{kNoJump, f.active_locals, 0, uint8_t(breakable ? 1 : 0)});
}

void Parser::leave_block() {
    FunctionState& f = fs();
    BlockScope bl = f.blocks.back();
    f.blocks.pop_back();
    while (f.active_locals > bl.active_locals) {
        f.active_locals -= 1;
        f.local_vars[f.active_vars[f.active_locals]].end_pc = f.pc();
    }
    if (bl.has_upvalue) emit_here(make_abc(Op::Close, bl.active_locals, 0, 0), 1);
    f.free_reg = f.active_locals;
    patch_to_here(bl.break_list);
}

void Parser::parse_block() {
    open_block(false);
    parse_statement_list();
    leave_block();
}

int32_t Parser::parse_condition() {
    ExprDesc e = parse_expr();
    if (e.kind == ExprKind::Nil) e.kind = ExprKind::False;
    go_if_true(e);
    return e.false_list;
}

int32_t Parser::parse_condition_block() {
    lex_.lexer_next();
    int32_t flist = parse_condition();
    expect_token(TkThen);
    parse_block();
    return flist;
}

void Parser::parse_if(uint32_t line) {
    int32_t escape = kNoJump;
    int32_t flist = parse_condition_block();
    while (lex_.current().kind == TkElseif) {
        concat_jumps(escape, emit_jump());
        patch_to_here(flist);
        flist = parse_condition_block();
    }
    if (lex_.current().kind == TkElse) {
        concat_jumps(escape, emit_jump());
        patch_to_here(flist);
        lex_.lexer_next();
        parse_block();
    } else {
        concat_jumps(escape, flist);
    }
    patch_to_here(escape);
    expect_closing(TkEnd, TkIf, line);
}

void Parser::parse_while(uint32_t line) {
    lex_.lexer_next();
    FunctionState& f = fs();
    f.last_target = f.weight_total;
    patch_pending();
    uint32_t start = f.pc();
    int64_t corr0 = f.correction, w0 = f.weight_total;
    ExprDesc e = parse_expr();
    int64_t adj = 0;
    switch (e.kind) {
    case ExprKind::Nil: e.kind = ExprKind::False; adj = -1; break;
    case ExprKind::True: adj = e.folded ? 0 : 1; break;
    case ExprKind::False: adj = e.folded ? 0 : -1; break;
    case ExprKind::Constant: adj = 1; break;
    case ExprKind::Number: adj = e.folded ? 0 : 1; break;
    default: break;
    }
    go_if_true(e);
    if ((fs().correction - corr0) + (int64_t(fs().weight_total) - w0) + adj > 100)
        lex_.lexer_error_near("`while' condition too complex");
    open_block(true);
    expect_token(TkDo);
    parse_block();
    patch_list(emit_jump(), start);
    expect_closing(TkEnd, TkWhile, line);
    leave_block();
    patch_to_here(e.false_list);
}

void Parser::parse_repeat(uint32_t line) {
    FunctionState& f = fs();
    f.last_target = f.weight_total;
    patch_pending();
    uint32_t start = f.pc();
    open_block(true);
    open_block(false);
    lex_.lexer_next();
    parse_statement_list();
    expect_closing(TkUntil, TkRepeat, line);
    int32_t exit = parse_condition();
    if (fs().blocks.back().has_upvalue) {
        parse_break();
        patch_to_here(exit);
        leave_block();
        patch_list(emit_jump(), start);
    } else {
        leave_block();
        patch_list(exit, start);
    }
    leave_block();
}

void Parser::parse_for(uint32_t line) {
    open_block(false);
    lex_.lexer_next();
    if (lex_.current().kind != TkName) error_expected(TkName);
    uint32_t base = fs().free_reg;
    const Token& t = lex_.current();
    (void)t;
    std::string name(lex_.lexer_name_text());
    lex_.lexer_next();
    if (is_char('=')) {
        declare_local(name, 0);
        parse_numeric_for(base, line);
    } else if (is_char(',') || lex_.current().kind == TkIn) {
        declare_local("(for generator)", 0);
        declare_local("(for state)", 1);
        declare_local(name, 2);
        parse_generic_for(base, line);
    } else {
        lex_.lexer_error_near("`=' or `in' expected");
    }
    expect_closing(TkEnd, TkFor, line);
    leave_block();
}

void Parser::parse_numeric_for(uint32_t base, uint32_t line) {
    declare_local("(for limit)", 1);
    declare_local("(for step)", 2);
    expect_token(ch('='));
    parse_expr_to_next_register();
    expect_token(ch(','));
    parse_expr_to_next_register();
    bool up;
    if (test_token(ch(','))) {
        ExprDesc step = parse_expr_to_next_register();
        up = step.kind == ExprKind::Number && !step.has_jumps() && step.number > 0;
    } else {
        uint32_t kidx = add_constant(number_key(1.0), vm_number(1.0));
        note_reference_one();
        emit_here(make_ad(Op::LoadK, fs().free_reg, kidx), 1);
        reserve_register();
        up = true;
    }
    emit(make_abc(Op::Sub, uint8_t(base), uint8_t(base), uint8_t(base + 2)), 1);
    int32_t prep = emit_jump();
    parse_for_body(base, line, 3, up ? 1 : 0, uint32_t(prep));
}

void Parser::parse_generic_for(uint32_t base, uint32_t line) {
    uint32_t nvars = 3;
    while (test_token(ch(','))) {
        if (lex_.current().kind != TkName) error_expected(TkName);
        declare_local(lex_.lexer_name_text(), nvars++);
        lex_.lexer_next();
    }
    expect_token(TkIn);
    ExprDesc last;
    uint32_t nexps = parse_expr_list(last);
    if (nvars < nexps) fs().raises_stack_mark = 1;
    adjust_assignment(nvars, nexps, last);
    check_stack_3();
    FunctionState& f = fs();
    uint32_t need = base + nvars + std::max<uint32_t>(3, nvars - 2);
    if (uint16_t(need) > uint16_t(f.for_need)) f.for_need = need;
    uint32_t prep = emit_here(make_ad(Op::TForPrep, uint8_t(base), uint32_t(kNoJump)), 1);
    parse_for_body(base, line, nvars, 2, prep);
}

void Parser::parse_for_body(uint32_t base, uint32_t line, uint32_t nvars, int kind, uint32_t prep) {
    activate_locals(nvars);
    expect_token(TkDo);
    open_block(true);
    parse_block();
    FunctionState& f = fs();
    f.last_target = f.weight_total;
    concat_jumps(f.pending_jumps, int32_t(prep));
    if (kind == 2) {
        emit_here(make_abc(Op::TForLoop, uint8_t(base), uint8_t(nvars - 2), 0), 1);
        set_last_line(line);
        patch_list(emit_jump(), prep + 1);
    } else {
        uint32_t loop = emit_here(make_ad(kind == 1 ? Op::ForLoopUp : Op::ForLoop, uint8_t(base), uint32_t(kNoJump)), 1);
        set_last_line(line);
        patch_list(int32_t(loop), prep + 1);
    }
    leave_block();
}

void Parser::parse_function_stat(uint32_t line) {
    lex_.lexer_next();
    if (lex_.current().kind != TkName) error_expected(TkName);
    std::string nm;
    ExprDesc v = resolve_name(&nm);
    std::string buffer = nm.substr(0, 128);
    bool self = false;
    while (is_char('.') || is_char(':')) {
        char sep = char(lex_.current().ch);
        if (sep == ':') self = true;
        std::string field = parse_field_selector(v);
        if (buffer.size() < 128) buffer.append((std::string(1, sep) + field).substr(0, 128 - buffer.size()));
        if (self) break;
    }
    ExprDesc b = parse_function_body(self, line, buffer);
    store_var(v, b);
    set_last_line(line);
}

void Parser::parse_local_function() {
    if (lex_.current().kind != TkName) error_expected(TkName);
    std::string name(lex_.lexer_name_text());
    lex_.lexer_next();
    declare_local(name, 0);
    ExprDesc v = ExprDesc::make(ExprKind::Local);
    v.reg = fs().free_reg;
    if (fs().free_reg >= 249) lex_.lexer_error_near("function or expression too complex");
    reserve_register();
    activate_locals(1);
    std::string hint = "local " + name;
    if (hint.size() > 128) hint.resize(128);
    ExprDesc b = parse_function_body(false, lex_.line, hint);
    store_var(v, b);
    FunctionState& f = fs();
    f.local_vars[f.active_vars[f.active_locals - 1]].start_pc = f.pc();
}

void Parser::parse_local() {
    uint32_t n = 0;
    std::string first;
    do {
        if (lex_.current().kind != TkName) error_expected(TkName);
        if (n == 0) first = std::string(lex_.lexer_name_text());
        declare_local(lex_.lexer_name_text(), n++);
        lex_.lexer_next();
    } while (test_token(ch(',')));
    ExprDesc last;
    uint32_t nexps = 0;
    if (test_token(ch('='))) {
        if (n == 1) {
            std::string hint = "local " + first;
            if (hint.size() > 128) hint.resize(128);
            name_hint_ = hint;
        }
        nexps = parse_expr_list(last);
    }
    adjust_assignment(n, nexps, last);
    activate_locals(n);
}

void Parser::parse_return() {
    lex_.lexer_next();
    FunctionState& f = fs();
    uint8_t first = 0;
    int32_t count = 0;
    if (!(check_block_end() || is_char(';'))) {
        ExprDesc last;
        uint32_t e = parse_expr_list(last);
        if (last.kind == ExprKind::OpenCall) {
            set_multiple_results(last);
            if (e == 1) {
                Instruction& i = instr(last);
                if (Op(i.op) != Op::Call) vm_fatal("a tail call is a Call");
                i.op = uint8_t(Op::TailCall);
                i.w &= 0xFF;
            }
            first = fs().active_locals;
            count = -1;
        } else if (e == 1) {
            first = expr_to_any_register(last);
            count = 1;
        } else {
            expr_to_next_register(last);
            first = fs().active_locals;
            count = int32_t(e);
        }
    }
    (void)f;
    if (count == 1) emit_here(make_abc(Op::Return1, first, 0, 0), 1);
    else emit_here(make_abc(Op::Return, first, uint8_t(count + 1), 0), 1);
}

void Parser::parse_break() {
    FunctionState& f = fs();
    bool upval = false;
    size_t b = f.blocks.size();
    while (b > 0 && !f.blocks[b - 1].breakable) {
        upval = upval || f.blocks[b - 1].has_upvalue;
        --b;
    }
    if (b == 0) lex_.lexer_error_near("no loop to break");
    BlockScope& loop = f.blocks[b - 1];
    if (upval) emit_here(make_abc(Op::Close, loop.active_locals, 0, 0), 1);
    int32_t j = emit_jump();
    concat_jumps(fs().blocks[b - 1].break_list, j);
}

namespace {
bool is_variable(ExprKind k) {
    return k == ExprKind::Local || k == ExprKind::Upvalue || k == ExprKind::Global || k == ExprKind::Indexed;
}
}  // namespace

void Parser::parse_expr_stat() {
    std::optional<std::string> name;
    ExprDesc v = parse_prefix_exp(true, &name);
    if (v.kind == ExprKind::OpenCall) {
        Instruction& i = instr(v);
        i.w = uint16_t((i.w & 0xFF) | (1 << 8));
        return;
    }
    std::vector<ExprDesc> targets{v};
    if (!is_variable(v.kind)) lex_.lexer_error_near("syntax error");
    while (is_char(',')) {
        lex_.lexer_next();
        ExprDesc nv = parse_prefix_exp(false, nullptr);
        if (!is_variable(nv.kind)) lex_.lexer_error_near("syntax error");
        if (nv.kind == ExprKind::Local) {
            bool conflict = false;
            FunctionState& f = fs();
            for (ExprDesc& t : targets) {
                if (t.kind != ExprKind::Indexed) continue;
                if (t.reg == nv.reg) {
                    conflict = true;
                    t.reg = f.free_reg;
                }
                if (t.aux == nv.reg) {
                    conflict = true;
                    t.aux = f.free_reg;
                }
            }
            if (conflict) {
                emit(make_abc(Op::Move, f.free_reg, nv.reg, 0), 1);
                reserve_register();
            }
        }
        targets.push_back(nv);
    }
    expect_token(ch('='));
    if (targets.size() == 1 && name) name_hint_ = *name;
    ExprDesc last;
    uint32_t nexps = parse_expr_list(last);
    uint32_t n = uint32_t(targets.size());
    if (nexps == n) {
        call_to_value(last);
        store_var(targets.back(), last);
        for (size_t i = targets.size() - 1; i-- > 0;) {
            ExprDesc val = ExprDesc::make(ExprKind::InRegister);
            val.reg = uint8_t(fs().free_reg - 1);
            store_var(targets[i], val);
        }
    } else {
        adjust_assignment(n, nexps, last);
        if (nexps > n) fs().free_reg = uint8_t(fs().free_reg - (nexps - n));
        for (size_t i = targets.size(); i-- > 0;) {
            ExprDesc val = ExprDesc::make(ExprKind::InRegister);
            val.reg = uint8_t(fs().free_reg - 1);
            store_var(targets[i], val);
        }
    }
    name_hint_.reset();
}

void Parser::adjust_assignment(uint32_t nvars, uint32_t nexps, ExprDesc& last) {
    int64_t extra = int64_t(nvars) - int64_t(nexps);
    if (last.kind == ExprKind::OpenCall) {
        Instruction& i = instr(last);
        uint32_t results = extra >= 0 ? uint32_t(extra + 2) : 1;
        i.w = uint16_t((i.w & 0xFF) | (results << 8));
        if (extra > 0) {
            if (fs().free_reg + extra >= 250) lex_.lexer_error_near("function or expression too complex");
            reserve_registers(uint32_t(extra));
        }
    } else {
        if (last.kind != ExprKind::Void) expr_to_next_register(last);
        if (extra > 0) {
            uint8_t r = fs().free_reg;
            if (r + extra >= 250) lex_.lexer_error_near("function or expression too complex");
            reserve_registers(uint32_t(extra));
            emit_nil(r, uint32_t(extra));
        }
    }
}

}  // namespace korvath::lua
