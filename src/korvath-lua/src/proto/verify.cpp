// The prototype verifier: the guard between the compiler and the interpreter. A failure means
// the compiler emitted bad code and ends the process.

#include <fmt/format.h>

#include "parse/parser.hpp"
#include "vm/internal.hpp"

namespace korvath::lua {

namespace {

struct Context {
    bool has_enclosing = false;
    uint16_t frame_size = 0;
    uint64_t upvalues = 0;
};

[[noreturn]] void fail(const Proto& p, const char* what, size_t at) {
    vm_fatal(fmt::format("korvath-lua compiled bad code: {} at instruction {} of `{}' in {}", what, at,
                         identity_path(p.identity.get()), p.source ? *p.source : std::string()));
}

void verify_one(const Proto& p, const Context& ctx) {
    const uint64_t F = p.frame_size, K = p.constants.size(), U = p.upvalue_descs.size(), C = p.children.size(),
                   N = p.code.size();
    if (N == 0 || (p.code.back().opcode() != Op::Return && p.code.back().opcode() != Op::Return1))
        fail(p, "no final return", N);
    if (p.lines.size() != N) fail(p, "a line per instruction", N);
    if (F > 500 || uint64_t(p.num_params) + p.is_vararg > F) fail(p, "the register count", 0);
    if (p.upvalue_names.size() != U) fail(p, "the upvalue count", 0);
    if (ctx.has_enclosing)
        for (const UpvalueDesc& u : p.upvalue_descs)
            if (u.from_registers ? u.index >= ctx.frame_size : u.index >= ctx.upvalues)
                fail(p, "an upvalue the enclosing function lacks", 0);
    for (size_t i = 0; i < N; ++i) {
        const Instruction& in = p.code[i];
        uint64_t A = in.a, B = in.b(), C8 = in.c(), W = in.w, X = in.x(), D = in.d;
        auto reg = [&](uint64_t x) { if (x >= F) fail(p, "a register past maxstack", i); };
        auto cst = [&](uint64_t k) { if (k >= K) fail(p, "a constant past the table", i); };
        auto rk = [&](uint64_t x) { if (x < 256) reg(x); else cst(x - 256); };
        auto jump = [&]() {
            int64_t t = int64_t(i) + 1 + in.offset();
            if (t < 0 || t >= int64_t(N)) fail(p, "a jump outside the code", i);
        };
        switch (in.opcode()) {
        case Op::Move: case Op::Unm: case Op::Not: reg(A); reg(B); break;
        case Op::LoadK: case Op::GetGlobal: case Op::SetGlobal: reg(A); cst(D); break;
        case Op::LoadNil:
            if (A > B) fail(p, "an empty nil range", i);
            reg(B);
            break;
        case Op::LoadBool: case Op::NewTable: case Op::Return1: case Op::SetListTop: case Op::Close: reg(A); break;
        case Op::GetUpval: case Op::SetUpval:
            if (W >= U) fail(p, "an upvalue past the list", i);
            reg(A);
            break;
        case Op::GetTable: reg(A); reg(B); rk(X); break;
        case Op::SetTable: case Op::Pow: reg(A); rk(W); rk(X); break;
        case Op::GetField: case Op::AddK: case Op::SubK: case Op::MulK: case Op::DivK: reg(A); reg(B); cst(X); break;
        case Op::SetField: reg(A); cst(W); rk(X); break;
        case Op::SelfOp: reg(A + 1); reg(B); rk(X); break;
        case Op::SelfField: reg(A + 1); reg(B); cst(X); break;
        case Op::Add: case Op::Sub: case Op::Mul: case Op::Div: reg(A); reg(B); reg(C8); break;
        case Op::AddKR: case Op::SubKR: case Op::MulKR: case Op::DivKR: reg(A); cst(X); reg(B); break;
        case Op::Concat:
            if (B >= C8) fail(p, "a concat of fewer than two values", i);
            reg(A);
            reg(C8);
            break;
        case Op::Jmp: jump(); break;
        case Op::JmpCmp: reg(B); reg(C8); jump(); break;
        case Op::JmpCmpK: reg(B); cst(C8); jump(); break;
        case Op::JmpCmpKR: cst(B); reg(C8); jump(); break;
        case Op::JmpIf: reg(A); jump(); break;
        case Op::TestSet: reg(A); reg(B); jump(); break;
        case Op::Call: reg(A + (B > 0 ? B - 1 : 0)); reg(A + (C8 >= 2 ? C8 - 2 : 0)); break;
        case Op::TailCall: reg(A + (B > 0 ? B - 1 : 0)); break;
        case Op::Return:
            if (B <= 1) {
                if (A > F) fail(p, "a return past maxstack", i);
            } else {
                reg(A + B - 2);
            }
            break;
        case Op::ForLoop: case Op::ForLoopUp: case Op::TForPrep: reg(A + 2); jump(); break;
        case Op::TForLoop:
            reg(A + B + std::max<uint64_t>(B, 3) + 1);
            if (i + 2 >= N) fail(p, "a jump outside the code", i);
            break;
        case Op::SetList: reg(A + W); break;
        case Op::Closure:
            if (D >= C) fail(p, "a child function past the list", i);
            reg(A);
            break;
        default: fail(p, "no final return", i);
        }
    }
    for (const auto& c : p.children) verify_one(*c, Context{true, p.frame_size, U});
}

}  // namespace

void verify_proto(const Proto& p) { verify_one(p, Context{}); }

}  // namespace korvath::lua
