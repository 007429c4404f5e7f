// The parser: chunks, function bodies, locals, table constructors and token checks.

#include <bit>

#include <fmt/format.h>

#include "compile/compile.hpp"
#include "vm/vm_state.hpp"
#include "parse/parser.hpp"
#include "vm/internal.hpp"

namespace korvath::lua {

Parser::Parser(std::string_view source, std::string_view chunk_name, LuaVm& vm)
    : lex_(source, chunk_name), vm_(vm), source_(std::make_shared<const std::string>(chunk_name)) {}

std::shared_ptr<Proto> Parser::compile() {
    open_function(0, nullptr);
    parse_statement_list();
    if (lex_.current().kind != TkEos) lex_.lexer_error_near("<eof> expected");
    auto main = close_function(finish_function());
    finish_identities(*main);
    verify_proto(*main);
    return main;
}

std::expected<std::shared_ptr<Proto>, std::string> compile_chunk(std::string_view source, std::string_view chunk_name,
                                                                 LuaVm& vm) {
    try {
        Parser p(source, chunk_name, vm);
        return p.compile();
    } catch (const CompileError& e) {
        return std::unexpected(e.message);
    }
}

// ---- token checks ----

bool Parser::matches(int code) const {
    const Token& t = lex_.current();
    if (code >= 256) return t.kind == TkChar && t.ch == uint8_t(code - 256);
    return t.kind == code;
}

std::string Parser::code_text(int code) {
    if (code >= 256) return std::string(1, char(code - 256));
    return Lexer::kind_text(uint8_t(code));
}

bool Parser::test_token(int code) {
    if (!matches(code)) return false;
    lex_.lexer_next();
    return true;
}

void Parser::expect_token(int code) {
    if (!matches(code)) error_expected(code);
    lex_.lexer_next();
}

void Parser::error_expected(int code) { lex_.lexer_error_near(fmt::format("`{}' expected", code_text(code))); }

void Parser::error_too_many(uint32_t limit, std::string_view what) {
    lex_.lexer_error_near(fmt::format("too many {} (limit={})", what, limit));
}

void Parser::expect_closing(int what, int who, uint32_t line) {
    if (matches(what)) {
        lex_.lexer_next();
        return;
    }
    if (line == lex_.line) error_expected(what);
    lex_.lexer_error_near(fmt::format("`{}' expected (to close `{}' at line {})", code_text(what), code_text(who), line));
}

// ---- functions and locals ----

void Parser::open_function(uint32_t line, std::shared_ptr<FunctionIdentity> id) {
    auto f = std::make_unique<FunctionState>();
    f->source = source_;
    f->line_defined = line;
    f->identity = std::move(id);
    funcs_.push_back(std::move(f));
}

std::unique_ptr<FunctionState> Parser::finish_function() {
    FunctionState& f = fs();
    while (f.active_locals > 0) {
        f.active_locals -= 1;
        f.local_vars[f.active_vars[f.active_locals]].end_pc = f.pc();
    }
    f.active_vars.clear();
    emit_here(make_abc(Op::Return, 0, 1, 0), 1);
    auto out = std::move(funcs_.back());
    funcs_.pop_back();
    return out;
}

ExprDesc Parser::parse_function_body(bool has_self, uint32_t line, std::optional<std::string> hint) {
    auto id = name_child_function(hint);
    open_function(line, std::move(id));
    if (!is_char('(')) error_expected(ch('('));
    lex_.lexer_next();
    if (has_self) {
        declare_local("self", 0);
        activate_locals(1);
    }
    uint32_t n = 0;
    if (!is_char(')')) {
        do {
            const Token& t = lex_.current();
            if (t.kind == TkName) {
                declare_local(lex_.lexer_name_text(), n++);
                lex_.lexer_next();
            } else if (t.kind == TkDots) {
                lex_.lexer_next();
                fs().is_vararg = 1;
            } else {
                lex_.lexer_error_near("<name> or `...' expected");
            }
        } while (!fs().is_vararg && test_token(ch(',')));
    }
    activate_locals(n);
    FunctionState& f = fs();
    if (f.active_locals > 100) error_too_many(100, "parameters");
    f.num_params = f.active_locals;
    if (f.is_vararg) {
        declare_local("arg", 0);
        activate_locals(1);
    }
    if (uint32_t(f.free_reg) + f.active_locals >= 250) lex_.lexer_error_near("function or expression too complex");
    reserve_registers(uint32_t(f.active_locals) - f.free_reg);
    expect_token(ch(')'));
    parse_statement_list();
    expect_closing(TkEnd, TkFunction, line);
    auto child = close_function(finish_function());
    FunctionState& parent = fs();
    if (parent.children.size() > kMaxConstants - 1) lex_.error_plain("constant table overflow");
    uint32_t nup = uint32_t(child->upvalue_descs.size());
    parent.children.push_back(std::move(child));
    ExprDesc e = ExprDesc::make(ExprKind::Relocatable);
    e.info = emit_here(make_ad(Op::Closure, 0, uint32_t(parent.children.size() - 1)), 1 + nup);
    return e;
}

void Parser::declare_local(std::string_view name, uint32_t n) {
    FunctionState& f = fs();
    if (uint32_t(f.active_locals) + n + 1 > 200) error_too_many(200, "local variables");
    if (f.local_vars.size() >= 32767) lex_.error_plain("too many local variables");
    LocalVarRecord r;
    r.name = std::make_shared<const std::string>(name);
    f.local_vars.push_back(std::move(r));
    auto& cnt = f.local_name_counts[std::string(name)];
    cnt += 1;
    f.local_occurrence.push_back(int32_t(cnt));
    size_t pos = size_t(f.active_locals) + n;
    if (f.active_vars.size() <= pos) f.active_vars.resize(pos + 1, 0);
    f.active_vars[pos] = uint16_t(f.local_vars.size() - 1);
}

void Parser::activate_locals(uint32_t n) {
    FunctionState& f = fs();
    for (uint32_t i = 0; i < n; ++i) {
        LocalVarRecord& r = f.local_vars[f.active_vars[f.active_locals]];
        r.start_pc = f.pc();
        r.reg = f.active_locals;
        f.active_locals += 1;
    }
}

// ---- constructors ----

ExprDesc Parser::parse_constructor(std::optional<std::string> hint) {
    uint32_t line = lex_.line;
    uint32_t pc = emit_here(make_abc(Op::NewTable, 0, 0, 0), 1);
    ExprDesc t = ExprDesc::make(ExprKind::Relocatable);
    t.info = pc;
    expr_to_next_register(t);
    if (t.kind != ExprKind::InRegister) vm_fatal("the constructor's table is in a register");
    uint8_t treg = t.reg;
    uint32_t na = 0, nh = 0, to_store = 0;
    ExprDesc pending = ExprDesc::make(ExprKind::Void);
    expect_token(ch('{'));
    for (;;) {
        if (is_char(';')) lex_.lexer_next();
        if (is_char('}')) break;
        if (pending.kind != ExprKind::Void) {
            expr_to_next_register(pending);
            pending = ExprDesc::make(ExprKind::Void);
            if (to_store == 32) {
                emit_set_list(treg, na, 32);
                to_store = 0;
            }
        }
        const Token& cur = lex_.current();
        bool record = (cur.kind == TkName && lex_.lookahead().kind == TkChar && lex_.lookahead().ch == '=') ||
                      (cur.kind == TkChar && cur.ch == '[');
        if (record) {
            uint8_t r = fs().free_reg;
            ExprDesc key;
            std::optional<std::string> field_hint;
            if (lex_.current().kind == TkName) {
                nh += 1;
                std::string kname(lex_.lexer_name_text());
                lex_.lexer_next();
                if (hint) {
                    std::string h = *hint + "." + kname;
                    if (h.size() > 128) h.resize(128);
                    field_hint = h;
                }
                key.kind = ExprKind::Constant;
                key.const_index = string_constant(kname);
            } else {
                key = parse_index();
            }
            expect_token(ch('='));
            uint16_t krk = expr_to_rk(key);
            name_hint_ = field_hint;
            ExprDesc val = parse_expr();
            uint16_t vrk = expr_to_rk(val);
            emit_set_table(treg, krk, vrk);
            fs().free_reg = r;
        } else {
            pending = parse_expr();
            if (na <= kMaxConstants) {
                na += 1;
                to_store += 1;
            } else {
                error_too_many(262143, "items in a constructor");
            }
        }
        if (is_char(',') || is_char(';')) {
            lex_.lexer_next();
            continue;
        }
        break;
    }
    expect_closing(ch('}'), ch('{'), line);
    if (to_store > 0) {
        if (pending.kind == ExprKind::OpenCall) {
            set_multiple_results(pending);
            emit_set_list(treg, na, -1);
        } else {
            if (pending.kind != ExprKind::Void) expr_to_next_register(pending);
            emit_set_list(treg, na, int32_t(to_store));
        }
    }
    Instruction& nt = fs().code[pc];
    uint32_t x = na, e = 0;
    while (x > 7) {
        x = (x + 1) / 2;
        e += 1;
    }
    nt.d = x << e;
    nt.w = uint16_t(nh == 0 ? 0 : std::bit_width(nh));
    return t;
}

}  // namespace korvath::lua
