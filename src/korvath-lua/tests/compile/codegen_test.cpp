// The shapes of generated code that later Parts rely on: operand forms, folding, jump lists,
// constructors, loops, reference weights and the verifier's acceptance of everything emitted.

#include <gtest/gtest.h>

#include "compile/compile.hpp"
#include "vm/vm_state.hpp"

using namespace korvath::lua;

namespace {

std::shared_ptr<Proto> compile(LuaVm& vm, std::string_view src) {
    auto p = compile_chunk(src, "=c", vm);
    EXPECT_TRUE(p.has_value()) << (p ? "" : p.error());
    return p ? *p : nullptr;
}

std::string listing(const Proto& p) {
    std::string out;
    for (const Instruction& i : p.code) out += instruction_text(i) + "\n";
    return out;
}

struct Shape {
    const char* source;
    const char* code;
};

TEST(Codegen, InstructionShapes) {
    auto vm = vm_new();
    const Shape shapes[] = {
        {"local a = 1 + 2", "LoadK(0, 0)\nReturn(0, 1)\n"},
        {"local a, b local c = a + b", "LoadNil(0, 1)\nAdd(2, 0, 1)\nReturn(0, 1)\n"},
        {"local a local b = a + 1 local c = 2 * a", "LoadNil(0, 0)\nAddK(1, 0, 0)\nMulKR(2, 1, 0)\nReturn(0, 1)\n"},
        {"local a, b if a > b then end", "LoadNil(0, 1)\nJmpCmp(Lt=false, 1, 0, 0)\nReturn(0, 1)\n"},
        {"local a if not a then a = 1 end", "LoadNil(0, 0)\nJmpIf(0, true, 1)\nLoadK(0, 0)\nReturn(0, 1)\n"},
        {"local a, b, c local s = a .. b .. c", "LoadNil(0, 2)\nMove(3, 0)\nMove(4, 1)\nMove(5, 2)\nConcat(3, 3, 5)\nReturn(0, 1)\n"},
        {"local t = {1, 2, 3}", "NewTable(0, 3, 0)\nLoadK(1, 0)\nLoadK(2, 1)\nLoadK(3, 2)\nSetList(0, 0, 3)\nReturn(0, 1)\n"},
        {"local t = {x = 1, y = 2, [3] = 4}",
         "NewTable(0, 0, 2)\nSetField(0, 0, 257)\nSetField(0, 2, 259)\nSetTable(0, 260, 261)\nReturn(0, 1)\n"},
        {"return f(x)", "GetGlobal(0, 0)\nGetGlobal(1, 1)\nTailCall(0, 2)\nReturn(0, 0)\nReturn(0, 1)\n"},
        {"return (f(x))", "GetGlobal(0, 0)\nGetGlobal(1, 1)\nCall(0, 2, 2)\nReturn1(0)\nReturn(0, 1)\n"},
        {"for i = 1, 10 do end", "LoadK(0, 0)\nLoadK(1, 1)\nLoadK(2, 0)\nSub(0, 0, 2)\nJmp(0)\nForLoopUp(0, -1)\nReturn(0, 1)\n"},
        {"for i = 10, 1, -1 do end", "LoadK(0, 0)\nLoadK(1, 1)\nLoadK(2, 2)\nSub(0, 0, 2)\nJmp(0)\nForLoop(0, -1)\nReturn(0, 1)\n"},
        {"for k, v in pairs(t) do end",
         "GetGlobal(0, 0)\nGetGlobal(1, 1)\nCall(0, 2, 5)\nTForPrep(0, 0)\nTForLoop(0, 2)\nJmp(-2)\nReturn(0, 1)\n"},
        {"while true do end", "Jmp(-1)\nReturn(0, 1)\n"},
        {"x, y = f()", "GetGlobal(0, 2)\nCall(0, 1, 3)\nSetGlobal(1, 1)\nSetGlobal(0, 0)\nReturn(0, 1)\n"},
    };
    for (const Shape& s : shapes) {
        auto p = compile(*vm, s.source);
        ASSERT_TRUE(p);
        EXPECT_EQ(listing(*p), s.code) << s.source;
    }
}

TEST(Codegen, ReferenceCountsAndHiddenNil) {
    auto vm = vm_new();
    auto p = compile(*vm, "local a, b, c\nlocal d = 1");
    ASSERT_TRUE(p);
    // The hidden LoadNil at the function start has weight 0 and the line of the next instruction.
    ASSERT_FALSE(p->zero_weight_pcs.empty());
    EXPECT_EQ(p->zero_weight_pcs[0], 0u);
    EXPECT_EQ(p->lines[0], p->lines[1]);
    EXPECT_EQ(p->reference_code_size, p->code.size());
    auto f = compile(*vm, "local x = 1 + 2");
    EXPECT_EQ(f->reference_code_size, 2u);  // Lua 5.0 emits an addition where we fold: still two
}

TEST(Codegen, FunctionIdentities) {
    auto vm = vm_new();
    auto p = compile(*vm,
                     "local f = function() end\nlocal function g() end\nfunction a.b:c() end\n"
                     "local t = {f = function() end}\nh(function() end)\nobj:Hook('On/Ev#t', function() end)\n"
                     "local anon1, anon2 = (function() end), (function() end)");
    ASSERT_TRUE(p);
    std::vector<std::string> names;
    for (auto& c : p->children) names.push_back(identity_path(c->identity.get()));
    EXPECT_EQ(names, (std::vector<std::string>{"local f", "local g", "a.b:c", "local t.f", "h", "Hook:On_Ev_t",
                                               "anon", "anon#2"}));
    EXPECT_EQ(p->identity_list->size(), 9u);
    EXPECT_EQ(p->children[6]->identity->sibling_count, 2u);
}

TEST(Codegen, UpvalueIdentitiesNameTheCapturedLocal) {
    auto vm = vm_new();
    auto p = compile(*vm, "local x local x local function f() return function() return x end end");
    ASSERT_TRUE(p);
    const Proto& f = *p->children[0];
    ASSERT_EQ(f.upvalue_identities.size(), 1u);
    EXPECT_EQ(*f.upvalue_identities[0].name, "x");
    EXPECT_EQ(f.upvalue_identities[0].occurrence, 2);
    EXPECT_EQ(f.upvalue_identities[0].function, nullptr);  // the main chunk has no identity
    const Proto& inner = *f.children[0];
    EXPECT_EQ(inner.upvalue_identities[0].occurrence, 2);  // copied from the enclosing upvalue
}

TEST(Codegen, GenericForWithMoreExpressionsRaisesTheStackMark) {
    auto vm = vm_new();
    EXPECT_EQ(compile(*vm, "for k in a, b, c do end")->raises_stack_mark, 0);
    EXPECT_EQ(compile(*vm, "for k in a, b, c, d do end")->raises_stack_mark, 1);
    EXPECT_EQ(compile(*vm, "for a, b, c, d, e in f() do end")->frame_size, 12);
}

}  // namespace
