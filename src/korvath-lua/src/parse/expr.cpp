// The parser: expressions, prefix expressions, calls and name resolution.

#include "parse/parser.hpp"

#include "vm/vm_state.hpp"
#include "vm/internal.hpp"

namespace korvath::lua {

namespace {

constexpr int kNoOp = 255;

int infix_op(const Token& t) {
    switch (t.kind) {
    case TkChar:
        switch (t.ch) {
        case '+': return 0;
        case '-': return 1;
        case '*': return 2;
        case '/': return 3;
        case '^': return 4;
        case '<': return 8;
        case '>': return 10;
        default: return kNoOp;
        }
    case TkConcat: return 5;
    case TkNe: return 6;
    case TkEq: return 7;
    case TkLe: return 9;
    case TkGe: return 11;
    case TkAnd: return 12;
    case TkOr: return 13;
    default: return kNoOp;
    }
}

constexpr uint8_t kLeft[14] = {6, 6, 7, 7, 10, 5, 3, 3, 3, 3, 3, 3, 2, 1};
constexpr uint8_t kRight[14] = {6, 6, 7, 7, 9, 4, 3, 3, 3, 3, 3, 3, 2, 1};

void append_limited(std::string& s, std::string_view add) {
    if (s.size() >= 128) return;
    s.append(add.substr(0, 128 - s.size()));
}

}  // namespace

void Parser::enter_level() {
    if (++nesting_level_ > 200) lex_.lexer_error_near("too many syntax levels");
}

std::string Parser::take_hint() {
    std::string h = name_hint_ ? *name_hint_ : std::string();
    name_hint_.reset();
    return h;
}

ExprDesc Parser::parse_expr() {
    int op;
    return parse_subexpr(0, op);
}

ExprDesc Parser::parse_expr_to_next_register() {
    ExprDesc e = parse_expr();
    ExprDesc copy = e;
    expr_to_next_register(e);
    return copy;
}

uint32_t Parser::parse_expr_list(ExprDesc& last) {
    uint32_t n = 1;
    last = parse_expr();
    while (is_char(',')) {
        lex_.lexer_next();
        expr_to_next_register(last);
        last = parse_expr();
        ++n;
    }
    return n;
}

void Parser::apply_unary(int op, ExprDesc& e) {
    FunctionState& f = fs();
    if (op == 0) {  // not
        discharge_vars(e);
        switch (e.kind) {
        case ExprKind::Nil:
        case ExprKind::False:
            if (e.folded && e.kind == ExprKind::False) f.correction += 1;
            e.kind = ExprKind::True;
            break;
        case ExprKind::True:
        case ExprKind::Constant:
        case ExprKind::Number:
            if (e.folded && e.kind != ExprKind::Constant) f.correction += 1;
            e.kind = ExprKind::False;
            break;
        case ExprKind::Jump: instr(e).a ^= 1; break;
        case ExprKind::Relocatable:
        case ExprKind::InRegister: {
            discharge_to_any_register(e);
            free_expr(e);
            e.info = emit(make_abc(Op::Not, 0, e.reg, 0), 1);
            e.kind = ExprKind::Relocatable;
            break;
        }
        default: vm_fatal("not of an impossible expression");
        }
        std::swap(e.true_list, e.false_list);
        remove_values(e.false_list);
        remove_values(e.true_list);
        return;
    }
    if (e.kind == ExprKind::Number && !e.has_jumps()) {
        e.number = -e.number;
        if (e.folded) f.correction += 1;
        else note_reference(number_key(e.number));
        return;
    }
    uint8_t r = expr_to_any_register(e);
    free_expr(e);
    e.info = emit(make_abc(Op::Unm, 0, r, 0), 1);
    e.kind = ExprKind::Relocatable;
}

ExprDesc Parser::parse_subexpr(uint32_t limit, int& next_op) {
    enter_level();
    ExprDesc e;
    const Token& t = lex_.current();
    if (t.kind == TkNot || (t.kind == TkChar && t.ch == '-')) {
        int uop = t.kind == TkNot ? 0 : 1;
        lex_.lexer_next();
        int dummy;
        e = parse_subexpr(8, dummy);
        apply_unary(uop, e);
    } else {
        e = parse_simple_expr();
    }
    int op = infix_op(lex_.current());
    while (op != kNoOp && kLeft[op] > limit) {
        lex_.lexer_next();
        switch (op) {
        case 0: case 1: case 2: case 3: case 4:
            if (!(e.kind == ExprKind::Number && !e.has_jumps())) expr_to_rk(e);
            break;
        case 5: expr_to_next_register(e); break;
        case 12: go_if_true(e); break;
        case 13: go_if_false(e); break;
        default: expr_to_rk(e); break;
        }
        int nop;
        ExprDesc e2 = parse_subexpr(kRight[op], nop);
        switch (op) {
        case 0: case 1: case 2: case 3: case 4: emit_arith(op, e, e2); break;
        case 6: emit_comparison(CompareKind::Eq, 0, e, e2); break;
        case 7: emit_comparison(CompareKind::Eq, 1, e, e2); break;
        case 8: emit_comparison(CompareKind::Lt, 1, e, e2); break;
        case 9: emit_comparison(CompareKind::Le, 1, e, e2); break;
        case 10: emit_comparison(CompareKind::Lt, 0, e, e2); break;
        case 11: emit_comparison(CompareKind::Le, 0, e, e2); break;
        case 12: {
            discharge_vars(e2);
            int32_t fl = e.false_list;
            concat_jumps(fl, e2.false_list);
            e = e2;
            e.false_list = fl;
            break;
        }
        case 13: {
            discharge_vars(e2);
            int32_t tl = e.true_list;
            concat_jumps(tl, e2.true_list);
            e = e2;
            e.true_list = tl;
            break;
        }
        case 5: {
            if (e2.has_jumps()) expr_to_any_register(e2);
            else discharge_vars(e2);
            if (e2.kind == ExprKind::Relocatable && Op(instr(e2).op) == Op::Concat) {
                if (e.kind != ExprKind::InRegister) vm_fatal("the left operand of a concatenation is in a register");
                free_expr(e);
                Instruction& ci = instr(e2);
                ci.w = uint16_t(e.reg | (ci.w & 0xFF00));
                e = e2;
            } else {
                expr_to_next_register(e2);
                emit_arith(5, e, e2);
            }
            break;
        }
        }
        op = nop;
    }
    next_op = op;
    leave_level();
    return e;
}

ExprDesc Parser::parse_simple_expr() {
    std::optional<std::string> hint = name_hint_;
    name_hint_.reset();
    Token& t = lex_.current();
    ExprDesc e;
    switch (t.kind) {
    case TkNumber: {
        e.kind = ExprKind::Number;
        e.number = t.number;
        note_reference(number_key(t.number));
        lex_.lexer_next();
        return e;
    }
    case TkString: {
        e.kind = ExprKind::Constant;
        e.const_index = string_constant(t.text);
        lex_.lexer_next();
        return e;
    }
    case TkNil: lex_.lexer_next(); return ExprDesc::make(ExprKind::Nil);
    case TkTrue: lex_.lexer_next(); return ExprDesc::make(ExprKind::True);
    case TkFalse: lex_.lexer_next(); return ExprDesc::make(ExprKind::False);
    case TkFunction: {
        uint32_t line = lex_.line;
        lex_.lexer_next();
        return parse_function_body(false, line, hint);
    }
    case TkChar:
        if (t.ch == '{') return parse_constructor(hint);
        break;
    default: break;
    }
    return parse_prefix_exp(false, nullptr);
}

ExprDesc Parser::parse_primary(std::optional<std::string>* name) {
    const Token& t = lex_.current();
    if (t.kind == TkName) {
        std::string text;
        ExprDesc e = resolve_name(&text);
        if (name) {
            if (text.size() > 128) text.resize(128);
            *name = std::move(text);
        }
        return e;
    }
    if (t.kind == TkChar && t.ch == '(') {
        uint32_t line = lex_.line;
        lex_.lexer_next();
        ExprDesc e = parse_expr();
        expect_closing(ch(')'), ch('('), line);
        discharge_vars(e);
        return e;
    }
    lex_.lexer_error_near("unexpected symbol");
}

std::string Parser::parse_field_selector(ExprDesc& e) {
    expr_to_any_register(e);
    lex_.lexer_next();  // '.' or ':'
    if (lex_.current().kind != TkName) error_expected(TkName);
    std::string name(lex_.lexer_name_text());
    lex_.lexer_next();
    ExprDesc key;
    key.kind = ExprKind::Constant;
    key.const_index = string_constant(name);
    make_indexed(e, key);
    return name;
}

ExprDesc Parser::parse_index() {
    lex_.lexer_next();  // '['
    ExprDesc e = parse_expr();
    if (e.has_jumps()) expr_to_any_register(e);
    else discharge_vars(e);
    expect_token(ch(']'));
    return e;
}

ExprDesc Parser::parse_prefix_exp(bool build_name, std::optional<std::string>* name) {
    std::optional<std::string> built;
    ExprDesc e = parse_primary(build_name ? &built : nullptr);
    for (;;) {
        const Token& t = lex_.current();
        if (t.kind == TkChar && t.ch == '.') {
            std::string field = parse_field_selector(e);
            if (built) {
                append_limited(*built, ".");
                append_limited(*built, field);
            }
        } else if (t.kind == TkChar && t.ch == '[') {
            expr_to_any_register(e);
            ExprDesc key = parse_index();
            if (e.kind != ExprKind::InRegister) vm_fatal("the table is in a register");
            make_indexed(e, key);
            built.reset();
        } else if (t.kind == TkChar && t.ch == ':') {
            lex_.lexer_next();
            if (lex_.current().kind != TkName) error_expected(TkName);
            std::string mname(lex_.lexer_name_text());
            lex_.lexer_next();
            ExprDesc key;
            key.kind = ExprKind::Constant;
            key.const_index = string_constant(mname);
            uint8_t obj = expr_to_any_register(e);
            free_expr(e);
            FunctionState& f = fs();
            uint8_t r = f.free_reg;
            if (uint32_t(r) + 2 >= 250) lex_.lexer_error_near("function or expression too complex");
            reserve_registers(2);
            uint16_t rk = expr_to_rk(key);
            if (rk >= 256 && fs().constants[rk - 256].is_string())
                emit(make_aw(Op::SelfField, r, obj, uint32_t(rk - 256)), 1);
            else
                emit(make_aw(Op::SelfOp, r, obj, rk), 1);
            free_expr(key);
            e = ExprDesc::make(ExprKind::InRegister);
            e.reg = r;
            parse_call_args(e, mname);
            built.reset();
        } else if ((t.kind == TkChar && (t.ch == '(' || t.ch == '{')) || t.kind == TkString) {
            expr_to_next_register(e);
            parse_call_args(e, built);
            built.reset();
        } else {
            break;
        }
    }
    if (name) *name = std::move(built);
    return e;
}

void Parser::parse_call_args(ExprDesc& f, const std::optional<std::string>& callee) {
    if (f.kind != ExprKind::InRegister) vm_fatal("the function is in a register");
    uint32_t line = lex_.line;
    ExprDesc args;
    const Token& t = lex_.current();
    if (t.kind == TkChar && t.ch == '(') {
        if (lex_.line != lex_.lastline) lex_.lexer_error_near("ambiguous syntax (function call x new statement)");
        lex_.lexer_next();
        if (is_char(')')) {
            args.kind = ExprKind::Void;
        } else {
            std::optional<std::string> first_string;
            auto set_hint = [&]() {
                if (!callee) return;
                const Token& c = lex_.current();
                if (c.kind == TkFunction) {
                    std::string h = *callee;
                    if (first_string) {
                        append_limited(h, ":");
                        std::string s = *first_string;
                        for (char& ch : s)
                            if (ch == '/' || ch == '#') ch = '_';
                        append_limited(h, s);
                    }
                    if (h.size() > 128) h.resize(128);
                    name_hint_ = h;
                } else if (c.kind == TkString && !first_string) {
                    first_string = c.text;
                }
            };
            set_hint();
            args = parse_expr();
            while (is_char(',')) {
                lex_.lexer_next();
                expr_to_next_register(args);
                set_hint();
                args = parse_expr();
            }
            set_multiple_results(args);
        }
        expect_closing(ch(')'), ch('('), line);
    } else if (t.kind == TkChar && t.ch == '{') {
        args = parse_constructor(std::nullopt);
    } else if (t.kind == TkString) {
        args.kind = ExprKind::Constant;
        args.const_index = string_constant(t.text);
        lex_.lexer_next();
    } else {
        lex_.lexer_error_near("function arguments expected");
    }
    uint8_t base = f.reg;
    uint8_t nparams;
    if (args.kind == ExprKind::OpenCall) {
        nparams = 0;
    } else {
        if (args.kind != ExprKind::Void) expr_to_next_register(args);
        nparams = uint8_t(fs().free_reg - base);
    }
    f.info = emit(make_abc(Op::Call, base, nparams, 2), 1);
    f.kind = ExprKind::OpenCall;
    set_last_line(line);
    fs().free_reg = uint8_t(base + 1);
}

ExprDesc Parser::resolve_name(std::string* text) {
    std::string name(lex_.lexer_name_text());
    lex_.lexer_next();
    ExprDesc e = find_variable(funcs_.size() - 1, name, true);
    if (e.kind == ExprKind::Global) e.const_index = string_constant(name);
    if (text) *text = std::move(name);
    return e;
}

ExprDesc Parser::find_variable(size_t level, std::string_view name, bool base) {
    FunctionState& f = *funcs_[level];
    for (int i = int(f.active_locals) - 1; i >= 0; --i) {
        const LocalVarRecord& lv = f.local_vars[f.active_vars[size_t(i)]];
        if (*lv.name == name) {
            if (!base) {
                for (size_t b = f.blocks.size(); b-- > 0;) {
                    if (f.blocks[b].active_locals <= uint32_t(i)) {
                        f.blocks[b].has_upvalue = 1;
                        break;
                    }
                }
            }
            ExprDesc e = ExprDesc::make(ExprKind::Local);
            e.reg = uint8_t(i);
            return e;
        }
    }
    if (level == 0) return ExprDesc::make(ExprKind::Global);
    ExprDesc v = find_variable(level - 1, name, false);
    if (v.kind == ExprKind::Global) return v;
    ExprDesc e = ExprDesc::make(ExprKind::Upvalue);
    e.aux = uint16_t(search_upvalue(level, v, name));
    return e;
}

UpvalueIdentity Parser::local_identity(FunctionState& f, uint8_t reg) {
    if (reg >= f.active_locals) vm_fatal("a register that holds no active local");
    uint16_t idx = f.active_vars[reg];
    return UpvalueIdentity{f.local_vars[idx].name, f.identity, f.local_occurrence[idx]};
}

int Parser::search_upvalue(size_t level, const ExprDesc& v, std::string_view name) {
    FunctionState& f = *funcs_[level];
    uint8_t from = v.kind == ExprKind::Local ? 1 : 0;
    uint16_t index = from ? v.reg : v.aux;
    for (size_t i = 0; i < f.upvalue_descs.size(); ++i)
        if (f.upvalue_descs[i].from_registers == from && f.upvalue_descs[i].index == index) return int(i);
    if (f.upvalue_descs.size() >= 32) error_too_many(32, "upvalues");
    f.upvalue_descs.push_back(UpvalueDesc{from, index});
    f.upvalue_names.push_back(std::make_shared<const std::string>(name));
    FunctionState& enclosing = *funcs_[level - 1];
    f.upvalue_identities.push_back(from ? local_identity(enclosing, v.reg) : enclosing.upvalue_identities[index]);
    return int(f.upvalue_descs.size() - 1);
}

}  // namespace korvath::lua
