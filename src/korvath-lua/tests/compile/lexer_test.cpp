// Tokens of the lexer, long brackets at every level, escapes and numerals.

#include <gtest/gtest.h>

#include "lex/lexer.hpp"

using namespace korvath::lua;

namespace {

std::string tokens(std::string_view src) {
    Lexer lx(src, "=t");
    std::string out;
    while (lx.current().kind != TkEos) {
        const Token& t = lx.current();
        out += t.kind == TkString ? "<" + t.text + ">" : lx.token_text(t);
        out += ' ';
        lx.lexer_next();
    }
    return out;
}

TEST(Lexer, TokensAndLongBrackets) {
    EXPECT_EQ(tokens("a.b..c"), "a . b .. c ");
    EXPECT_EQ(tokens("x = [==[a]]b]=]c]==]"), "x = <a]]b]=]c> ");
    EXPECT_EQ(tokens("[[a[[b]]c]]"), "<a[[b]]c> ");
    EXPECT_EQ(tokens("[[\nline]]"), "<line> ");
    EXPECT_EQ(tokens("0x10 3abc"), "0 x10 3 abc ");
    EXPECT_EQ(tokens("--[=[ long\ncomment ]=] y --[ line\nz"), "y z ");
    EXPECT_EQ(tokens("'\\65\\066\\0677'"), "<ABC7> ");
    EXPECT_EQ(tokens("~= ~ <= >= == ..."), "~= ~ <= >= == ... ");
}

TEST(Lexer, LinesCountNewlinesOnly) {
    Lexer lx("a\r\nb\n[[x\ny]]\nc", "=t");
    std::vector<uint32_t> lines;
    while (lx.current().kind != TkEos) {
        lines.push_back(lx.line);
        lx.lexer_next();
    }
    EXPECT_EQ(lines, (std::vector<uint32_t>{1, 2, 4, 5}));
}

}  // namespace
