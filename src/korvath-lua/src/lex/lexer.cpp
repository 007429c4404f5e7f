// The lexer of Lua 5.0 source text.

#include "lex/lexer.hpp"

#include <cstring>

#include <fmt/format.h>

#include "vm/vm_state.hpp"

namespace korvath::lua {

namespace {

constexpr const char* kReserved[21] = {"and", "break", "do", "else", "elseif", "end", "false",
                                       "for", "function", "if", "in", "local", "nil", "not",
                                       "or", "repeat", "return", "then", "true", "until", "while"};

int reserved_kind(std::string_view s) {
    if (s.size() < 2 || s.size() > 8) return -1;
    for (int i = 0; i < 21; ++i)
        if (s == kReserved[i]) return i;
    return -1;
}

bool is_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

Lexer::Lexer(std::string_view source, std::string_view chunk_name) : src_(source) {
    chunk_id_ = korvath::lua::chunk_id(chunk_name, 80);
    tok_ = lex_scan();
}

std::string Lexer::kind_text(uint8_t kind, uint8_t ch) {
    if (kind < 21) return kReserved[kind];
    switch (kind) {
    case TkName: return "<name>";
    case TkConcat: return "..";
    case TkDots: return "...";
    case TkEq: return "==";
    case TkGe: return ">=";
    case TkLe: return "<=";
    case TkNe: return "~=";
    case TkNumber: return "<number>";
    case TkString: return "<string>";
    case TkEos: return "<eof>";
    default: return std::string(1, char(ch));
    }
}

std::string Lexer::token_text(const Token& t) const {
    switch (t.kind) {
    case TkName: return std::string(lexer_name_text(t));
    case TkString:
    case TkNumber: return t.raw;
    default: return kind_text(t.kind, t.ch);
    }
}

void Lexer::lex_error_message(std::string_view message, std::string_view near) const {
    if (auto z = near.find('\0'); z != std::string_view::npos) near = near.substr(0, z);
    throw CompileError{fmt::format("{}:{}: {} near `{}'", chunk_id_, line, message, near)};
}

void Lexer::lexer_error_near(std::string_view message) const { lex_error_message(message, token_text(tok_)); }

void Lexer::error_plain(std::string_view message) const { throw CompileError{std::string(message)}; }

void Lexer::lexer_next() {
    lastline = line;
    if (has_ahead_) {
        tok_ = std::move(ahead_);
        has_ahead_ = false;
    } else {
        tok_ = lex_scan();
    }
}

const Token& Lexer::lookahead() {
    if (!has_ahead_) {
        ahead_ = lex_scan();
        has_ahead_ = true;
    }
    return ahead_;
}

void Lexer::read_long(Token& t, size_t level, bool comment) {
    // The opening delimiter has been consumed: '[' '='*level '['.
    std::string buf(level + 2, '=');
    buf.front() = '[';
    buf.back() = '[';
    if (peek() == '\n') {
        ++pos_;
        ++line;
    }
    int depth = 0;
    for (;;) {
        int c = peek();
        if (c < 0) {
            t.raw = buf;
            lex_error_message(comment ? "unfinished long comment" : "unfinished long string", "<eof>");
        }
        if (c == '\n') {
            ++pos_;
            ++line;
            if (comment) buf.clear();
            else buf.push_back('\n');
            continue;
        }
        if (c == '[' || c == ']') {
            ++pos_;
            size_t eq = 0;
            while (peek() == '=') { ++pos_; ++eq; }
            if (!comment) {
                buf.push_back(char(c));
                buf.append(eq, '=');
            }
            if (eq == level && peek() == c) {
                ++pos_;
                if (!comment) buf.push_back(char(c));
                if (c == '[') {
                    ++depth;
                } else if (level > 0 || --depth < 0) {
                    if (!comment) {
                        t.kind = TkString;
                        t.raw = buf;
                        t.text = buf.substr(level + 2, buf.size() - 2 * (level + 2));
                    }
                    return;
                }
            }
            continue;
        }
        ++pos_;
        if (!comment) buf.push_back(char(c));
    }
}

void Lexer::read_string(Token& t, char quote) {
    std::string buf(1, quote);
    std::string value;
    ++pos_;
    for (;;) {
        int c = peek();
        if (c < 0) lex_error_message("unfinished string", "<eof>");
        if (c == '\n') lex_error_message("unfinished string", buf);
        if (c == quote) {
            ++pos_;
            buf.push_back(quote);
            t.kind = TkString;
            t.raw = std::move(buf);
            t.text = std::move(value);
            return;
        }
        if (c == '\\') {
            ++pos_;
            int e = peek();
            if (e < 0) lex_error_message("unfinished string", "<eof>");
            char out;
            switch (e) {
            case 'a': out = '\a'; ++pos_; break;
            case 'b': out = '\b'; ++pos_; break;
            case 'f': out = '\f'; ++pos_; break;
            case 'n': out = '\n'; ++pos_; break;
            case 'r': out = '\r'; ++pos_; break;
            case 't': out = '\t'; ++pos_; break;
            case 'v': out = '\v'; ++pos_; break;
            case '\n': out = '\n'; ++pos_; ++line; break;
            default:
                if (is_digit(e)) {
                    int v = 0, n = 0;
                    while (n < 3 && is_digit(peek())) {
                        v = v * 10 + (peek() - '0');
                        ++pos_;
                        ++n;
                    }
                    if (v > 255) lex_error_message("escape sequence too large", buf);
                    out = char(v);
                } else {
                    out = char(e);
                    ++pos_;
                }
            }
            buf.push_back(out);
            value.push_back(out);
            continue;
        }
        ++pos_;
        buf.push_back(char(c));
        value.push_back(char(c));
    }
}

void Lexer::read_number(Token& t) {
    std::string buf;
    if (peek() == '.') {
        buf.push_back('.');
        ++pos_;
    }
    while (is_digit(peek())) buf.push_back(char(src_[pos_++]));
    if (peek() == '.') {
        buf.push_back('.');
        ++pos_;
        if (peek() == '.') {
            buf.push_back('.');
            ++pos_;
            lex_error_message("ambiguous syntax (decimal point x string concatenation)", buf);
        }
    }
    while (is_digit(peek())) buf.push_back(char(src_[pos_++]));
    if (peek() == 'e' || peek() == 'E') {
        buf.push_back(char(src_[pos_++]));
        if (peek() == '+' || peek() == '-') buf.push_back(char(src_[pos_++]));
        while (is_digit(peek())) buf.push_back(char(src_[pos_++]));
    }
    double d;
    if (!vm_str_to_number(buf, d)) lex_error_message("malformed number", buf);
    t.kind = TkNumber;
    t.number = d;
    t.raw = std::move(buf);
}

Token Lexer::lex_scan() {
    Token t;
    for (;;) {
        int c = peek();
        if (c < 0) {
            t.kind = TkEos;
            return t;
        }
        switch (c) {
        case '\n': ++pos_; ++line; continue;
        case ' ': case '\t': case '\v': case '\f': case '\r': ++pos_; continue;
        case '-':
            if (peek(1) != '-') {
                ++pos_;
                t.kind = TkChar;
                t.ch = '-';
                return t;
            }
            pos_ += 2;
            if (peek() == '[') {
                size_t save = pos_;
                ++pos_;
                size_t eq = 0;
                while (peek() == '=') { ++pos_; ++eq; }
                if (peek() == '[') {
                    ++pos_;
                    read_long(t, eq, true);
                    continue;
                }
                pos_ = save;
            }
            while (peek() >= 0 && peek() != '\n') ++pos_;
            continue;
        case '[': {
            size_t save = pos_;
            ++pos_;
            size_t eq = 0;
            while (peek() == '=') { ++pos_; ++eq; }
            if (peek() == '[') {
                ++pos_;
                read_long(t, eq, false);
                return t;
            }
            if (eq == 0) {
                t.kind = TkChar;
                t.ch = '[';
                return t;
            }
            lex_error_message("invalid long string delimiter", src_.substr(save, pos_ - save));
        }
        case '=':
        case '<':
        case '>':
        case '~':
            ++pos_;
            if (peek() == '=') {
                ++pos_;
                t.kind = c == '=' ? TkEq : c == '<' ? TkLe : c == '>' ? TkGe : TkNe;
            } else {
                t.kind = TkChar;
                t.ch = uint8_t(c);
            }
            return t;
        case '.':
            if (peek(1) == '.') {
                if (peek(2) == '.') {
                    pos_ += 3;
                    t.kind = TkDots;
                } else {
                    pos_ += 2;
                    t.kind = TkConcat;
                }
                return t;
            }
            if (is_digit(peek(1))) {
                read_number(t);
                return t;
            }
            ++pos_;
            t.kind = TkChar;
            t.ch = '.';
            return t;
        case '"':
        case '\'':
            read_string(t, char(c));
            return t;
        default:
            if (is_digit(c)) {
                read_number(t);
                return t;
            }
            if (is_alpha(c)) {
                size_t start = pos_;
                while (is_alpha(peek()) || is_digit(peek())) ++pos_;
                std::string_view name = src_.substr(start, pos_ - start);
                int r = reserved_kind(name);
                if (r >= 0) {
                    t.kind = uint8_t(r);
                } else {
                    t.kind = TkName;
                    t.start = uint32_t(start);
                    t.end = uint32_t(pos_);
                }
                return t;
            }
            if (c <= 8 || (c >= 14 && c <= 31) || c == 127)
                lex_error_message("invalid control char", fmt::format("char({})", c));
            ++pos_;
            t.kind = TkChar;
            t.ch = uint8_t(c);
            return t;
        }
    }
}

}  // namespace korvath::lua
