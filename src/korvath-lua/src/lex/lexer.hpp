#pragma once
// The lexer: Lua 5.0 tokens with line numbers, plus level long brackets [=[ ... ]=].
// Errors are CompileError exceptions inside the compiler; compile_chunk turns them into its
// error text.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvath::lua {

struct CompileError {
    std::string message;
};

enum Tok : uint8_t {
    TkAnd, TkBreak, TkDo, TkElse, TkElseif, TkEnd, TkFalse, TkFor, TkFunction, TkIf, TkIn, TkLocal,
    TkNil, TkNot, TkOr, TkRepeat, TkReturn, TkThen, TkTrue, TkUntil, TkWhile,
    TkName = 21, TkConcat, TkDots, TkEq, TkGe, TkLe, TkNe, TkNumber, TkString, TkEos, TkChar
};

struct Token {
    uint8_t kind = TkEos;
    uint8_t ch = 0;        // TkChar
    uint32_t start = 0;    // TkName: source offsets
    uint32_t end = 0;
    double number = 0;     // TkNumber
    std::string text;      // TkString: the value; TkNumber/TkString: raw text in `raw`
    std::string raw;
};

class Lexer {
public:
    Lexer(std::string_view source, std::string_view chunk_name);

    void lexer_next();           // advance to the next token
    Token lex_scan();            // scan one token from the current position
    const Token& current() const { return tok_; }
    Token& current() { return tok_; }
    bool has_lookahead() const { return has_ahead_; }
    const Token& lookahead();
    std::string_view lexer_name_text() const { return src_.substr(tok_.start, tok_.end - tok_.start); }
    std::string_view lexer_name_text(const Token& t) const { return src_.substr(t.start, t.end - t.start); }

    [[noreturn]] void lexer_error_near(std::string_view message) const;
    [[noreturn]] void error_plain(std::string_view message) const;
    std::string token_text(const Token& t) const;
    static std::string kind_text(uint8_t kind, uint8_t ch = 0);

    uint32_t line = 1;
    uint32_t lastline = 1;
    const std::string& chunk_id() const { return chunk_id_; }

private:
    [[noreturn]] void lex_error_message(std::string_view message, std::string_view near) const;
    int peek(size_t ahead = 0) const {
        return pos_ + ahead < src_.size() ? uint8_t(src_[pos_ + ahead]) : -1;
    }
    void read_long(Token& t, size_t level, bool comment);
    void read_string(Token& t, char quote);
    void read_number(Token& t);

    std::string_view src_;
    size_t pos_ = 0;
    std::string chunk_id_;
    Token tok_;
    Token ahead_;
    bool has_ahead_ = false;
};

}  // namespace korvath::lua
