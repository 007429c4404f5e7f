// Exact texts of runtime and compile errors, positions and variable descriptions.

#include <gtest/gtest.h>

#include "support/script_harness.hpp"

using korvath::lua::testing::NamedScriptCase;
using korvath::lua::testing::ScriptHost;
using korvath::lua::testing::case_name;

namespace {

class RuntimeErrors : public ::testing::TestWithParam<NamedScriptCase> {};

TEST_P(RuntimeErrors, ExactText) {
    ScriptHost h;
    EXPECT_EQ(h.run(GetParam().source), GetParam().expected) << GetParam().source;
}

const NamedScriptCase kRuntime[] = {
    {"index_local", "local t\n\nt.x = 1", "error: test:3: attempt to index local `t' (a nil value)"},
    {"call_global", "undefined_fn()", "error: test:1: attempt to call global `undefined_fn' (a nil value)"},
    {"call_field", "local t = {}\nt.missing()", "error: test:2: attempt to call field `missing' (a nil value)"},
    {"call_method", "local t = {}\nt:missing()", "error: test:2: attempt to call method `missing' (a nil value)"},
    {"call_result", "local function f() end\nf()()", "error: test:2: attempt to call a nil value"},
    {"arith_string", "local s = 'x'\nreturn s + 1", "error: test:2: attempt to perform arithmetic on local `s' (a string value)"},
    {"arith_table_right", "local t = {}\nreturn 1 + t", "error: test:2: attempt to perform arithmetic on local `t' (a table value)"},
    {"arith_global", "return x * 2", "error: test:1: attempt to perform arithmetic on global `x' (a nil value)"},
    {"concat_table", "local t = {}\nreturn 'a' .. t", "error: test:2: attempt to concatenate local `t' (a table value)"},
    {"concat_field", "local t = {}\nreturn t.name .. 'x'", "error: test:2: attempt to concatenate field `name' (a nil value)"},
    {"unm_table", "local t = {}\nreturn -t", "error: test:2: attempt to perform arithmetic on local `t' (a table value)"},
    {"compare_mixed", "return 1 < '2'", "error: test:1: attempt to compare number with string"},
    {"compare_tables", "return {} < {}", "error: test:1: attempt to compare two table values"},
    {"index_nil_key", "local t = {}\nt[nil] = 1", "error: test:2: table index is nil"},
    {"index_nan_key", "local t = {}\nt[0/0] = 1", "error: test:2: table index is NaN"},
    {"index_upvalue",
     "local u\nlocal function f() return u.x end\nf()", "error: test:2: attempt to index a nil value"},
    {"error_with_position", "error('boom')", "error: test:1: boom"},
    {"error_level_0", "error('plain', 0)", "error: plain"},
    {"error_table_value", "local ok, e = pcall(error, {}) print(ok, type(e))", "false\ttable\n"},
    {"pcall_catches", "print(pcall(function() local x = nil; return x.y end))",
     "false\ttest:1: attempt to index local `x' (a nil value)\n"},
    {"dead_end_chunk_name", "error('x')", "error: test:1: x"},
};

INSTANTIATE_TEST_SUITE_P(Vm, RuntimeErrors, ::testing::ValuesIn(kRuntime), case_name);

class SyntaxErrors : public ::testing::TestWithParam<NamedScriptCase> {};

TEST_P(SyntaxErrors, ExactText) {
    ScriptHost h;
    EXPECT_EQ(h.compile_error(GetParam().source), GetParam().expected) << GetParam().source;
}

const NamedScriptCase kSyntax[] = {
    {"eof_expected", "return;\nx = 1", "test:2: <eof> expected near `x'"},
    {"return_takes_expression", "return\nx = 1", "test:2: <eof> expected near `='"},
    {"unexpected_symbol", "x = )", "test:1: unexpected symbol near `)'"},
    {"vararg_expression", "x = ...", "test:1: unexpected symbol near `...'"},
    {"missing_end_same_line", "if x then", "test:1: `end' expected near `<eof>'"},
    {"missing_end_other_line", "function f()\n\nreturn 1", "test:3: `end' expected (to close `function' at line 1) near `<eof>'"},
    {"missing_paren", "print((1)", "test:1: `)' expected near `<eof>'"},
    {"ambiguous_call", "f\n(g)", "test:2: ambiguous syntax (function call x new statement) near `('"},
    {"no_loop", "break", "test:1: no loop to break near `<eof>'"},
    {"equals_expected", "x", "test:1: `=' expected near `<eof>'"},
    {"syntax_error", "(f) = 1", "test:1: syntax error near `='"},
    {"for_in_expected", "for x y", "test:1: `=' or `in' expected near `y'"},
    {"unfinished_string_eol", "x = 'abc\ny'", "test:1: unfinished string near `'abc'"},
    {"unfinished_string_eof", "x = 'abc", "test:1: unfinished string near `<eof>'"},
    {"unfinished_long_string", "x = [[abc", "test:1: unfinished long string near `<eof>'"},
    {"unfinished_long_comment", "--[[ abc", "test:1: unfinished long comment near `<eof>'"},
    {"escape_too_large", "x = '\\256'", "test:1: escape sequence too large near `''"},
    {"invalid_delimiter", "x = [=a", "test:1: invalid long string delimiter near `[='"},
    {"control_char", "x = \x01", "test:1: invalid control char near `char(1)'"},
    {"ambiguous_decimal", "x = 1..2", "test:1: ambiguous syntax (decimal point x string concatenation) near `1..'"},
    {"malformed_number", "x = 3e", "test:1: malformed number near `3e'"},
    {"name_or_dots", "function f(1) end", "test:1: <name> or `...' expected near `1'"},
    {"function_args", "f.x:y 1", "test:1: function arguments expected near `1'"},
    {"then_expected", "if x do end", "test:1: `then' expected near `do'"},
    {"high_byte", "x = \xC3", "test:1: unexpected symbol near `\xC3'"},
    {"chunk_id_string", "x = = 1", "test:1: unexpected symbol near `='"},
};

INSTANTIATE_TEST_SUITE_P(Vm, SyntaxErrors, ::testing::ValuesIn(kSyntax), case_name);

TEST(SyntaxErrorsChunkNames, SourceTextNamesAndFileNames) {
    ScriptHost h;
    EXPECT_EQ(h.compile_error("x = = 1", "x = = 1"), "[string \"x = = 1\"]:1: unexpected symbol near `='");
    EXPECT_EQ(h.compile_error("x = = 1", "@Interface/AddOns/Foo/Foo.lua"),
              "Interface/AddOns/Foo/Foo.lua:1: unexpected symbol near `='");
    EXPECT_EQ(h.compile_error("\nx = = 1", "line one\nline two"), "[string \"line one...\"]:2: unexpected symbol near `='");
}

TEST(CompileLimits, ParametersLocalsUpvaluesAndLevels) {
    ScriptHost h;
    auto names = [](int n, const char* prefix) {
        std::string s;
        for (int i = 0; i < n; ++i) s += (i ? ", " : "") + std::string(prefix) + std::to_string(i);
        return s;
    };
    EXPECT_EQ(h.compile_error("function f(" + names(100, "p") + ") end"), "");
    EXPECT_EQ(h.compile_error("function f(" + names(101, "p") + ") end"),
              "test:1: too many parameters (limit=100) near `)'");
    EXPECT_EQ(h.compile_error("local " + names(200, "l")), "");
    EXPECT_EQ(h.compile_error("local " + names(201, "l")), "test:1: too many local variables (limit=200) near `l200'");
    std::string outer = "local " + names(33, "u") + "\nfunction f() return ";
    for (int i = 0; i < 33; ++i) outer += (i ? " + " : "") + std::string("u") + std::to_string(i);
    outer += " end";
    EXPECT_EQ(h.compile_error(outer), "test:2: too many upvalues (limit=32) near `end'");
    std::string deep = "return " + std::string(198, '(') + "1" + std::string(198, ')');
    EXPECT_EQ(h.compile_error(deep), "");
    std::string deeper = "return " + std::string(199, '(') + "1" + std::string(199, ')');
    EXPECT_EQ(h.compile_error(deeper), "test:1: too many syntax levels near `1'");
}

}  // namespace

namespace {

TEST(ChunkId, Forms) {
    using korvath::lua::chunk_id;
    EXPECT_EQ(chunk_id("=stdin", 60), "stdin");
    EXPECT_EQ(chunk_id("=" + std::string(100, 'x'), 60), std::string(59, 'x'));
    EXPECT_EQ(chunk_id("@" + std::string(100, 'f'), 60), "..." + std::string(52, 'f'));
    EXPECT_EQ(chunk_id("print(1)", 60), "[string \"print(1)\"]");
    EXPECT_EQ(chunk_id("a\nb", 60), "[string \"a...\"]");
    EXPECT_EQ(chunk_id(std::string(100, 'y'), 60), "[string \"" + std::string(43, 'y') + "...\"]");
    EXPECT_EQ(chunk_id("", 60), "[string \"\"]");
}

}  // namespace

namespace {

TEST(CompileLimits, WhileConditionJumpsAndConstants) {
    ScriptHost h;
    std::string cond = "while a0";
    for (int i = 1; i < 60; ++i) cond += " and a" + std::to_string(i);
    EXPECT_EQ(h.compile_error(cond + " do end").substr(0, 45), "test:1: `while' condition too complex near `d");
    EXPECT_EQ(h.compile_error("while a and b and c do end"), "");

    std::string body = "if x then\n";
    for (int i = 0; i < 70000; ++i) body += "y = 1\n";
    EXPECT_EQ(h.compile_error(body + "end"), "test:70002: control structure too long near `<eof>'");
    EXPECT_EQ(h.compile_error("if x then\n" + std::string(body.begin() + 10, body.begin() + 10 + 6 * 1000) + "end"), "");

    std::string consts = "local t = {";
    for (int i = 0; i < 262144; ++i) consts += std::to_string(i) + ".5;";
    EXPECT_EQ(h.compile_error(consts + "}"), "constant table overflow");
}

}  // namespace
