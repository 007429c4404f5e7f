#include "korvath/lua/stdlib/pattern.hpp"

#include "korvath/lua/heap_strings.hpp"

namespace korvath::lua {
namespace {

constexpr std::uintptr_t kStackBudget = 0x100000;

std::uintptr_t stack_address() {
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

unsigned char pat(const PatternMatch& ms, std::size_t p) {
    return p < ms.pattern_length ? ms.pattern[p] : 0;
}

// One pattern item against one byte.
bool item_matches(const PatternMatch& ms, unsigned char c, std::size_t p, std::size_t ep) {
    return pattern_single_match(
        std::string_view(reinterpret_cast<const char*>(ms.pattern), ms.pattern_length), c, p, ep);
}

// The meter's turn: every step since its last answer, with the n just taken, is charged.
[[gnu::noinline]] bool charge_steps(PatternMatch& ms, std::size_t n) {
    MatchMeter& m = ms.meter;
    if (m.charge == nullptr) {
        m.grant(UINT64_MAX);
        return true;
    }
    const std::uint64_t steps = m.taken() + n;
    m.grant(m.charge(m.host, steps));
    return m.room != 0;
}

// Takes n steps; false when the meter stops the match.
inline bool take_steps(PatternMatch& ms, std::size_t n) {
    if (n < ms.meter.room) [[likely]] {
        ms.meter.room -= n;
        return true;
    }
    return charge_steps(ms, n);
}

unsigned char subj(const PatternMatch& ms, std::size_t s) {
    return s < ms.subject_length ? ms.subject[s] : 0;
}

bool class_end(const PatternMatch& ms, std::size_t p, std::size_t& ep, const char*& error) {
    const unsigned char c = pat(ms, p++);
    if (c == '%') {
        if (pat(ms, p) == 0) {
            error = "malformed pattern (ends with `%')";
            return false;
        }
        ep = p + 1;
        return true;
    }
    if (c == '[') {
        if (pat(ms, p) == '^') ++p;
        do {
            if (pat(ms, p) == 0) {
                error = "malformed pattern (missing `]')";
                return false;
            }
            const unsigned char taken = pat(ms, p++);
            if (taken == '%' && pat(ms, p) != 0) ++p;
        } while (pat(ms, p) != ']');
        ep = p + 1;
        return true;
    }
    ep = p;
    return true;
}

MatchResult start_capture(PatternMatch& ms, std::size_t s, std::size_t p, std::ptrdiff_t what) {
    if (ms.level >= kMaxCaptures) return MatchResult::fail("too many captures");
    ms.capture[ms.level].start = s;
    ms.capture[ms.level].length = what;
    ++ms.level;
    MatchResult r = match_pattern_guarded(ms, s, p);
    if (r.kind == MatchResult::NoMatch) --ms.level;
    return r;
}

MatchResult end_capture(PatternMatch& ms, std::size_t s, std::size_t p) {
    std::size_t l = ms.level;
    while (l > 0 && ms.capture[l - 1].length != kCaptureOpen) --l;
    if (l == 0) return MatchResult::fail("invalid pattern capture");
    CaptureSlot& slot = ms.capture[l - 1];
    slot.length = static_cast<std::ptrdiff_t>(s - slot.start);
    MatchResult r = match_pattern_guarded(ms, s, p);
    if (r.kind == MatchResult::NoMatch) slot.length = kCaptureOpen;
    return r;
}

MatchResult max_expand(PatternMatch& ms, std::size_t s, std::size_t p, std::size_t ep) {
    std::size_t i = 0;
    while (s + i < ms.subject_length && item_matches(ms, ms.subject[s + i], p, ep)) ++i;
    if (!take_steps(ms, i)) return MatchResult::stopped();
    for (;;) {
        MatchResult r = match_pattern_guarded(ms, s + i, ep + 1);
        if (r.kind != MatchResult::NoMatch) return r;
        if (i == 0) return MatchResult::none();
        --i;
    }
}

MatchResult min_expand(PatternMatch& ms, std::size_t s, std::size_t p, std::size_t ep) {
    for (;;) {
        MatchResult r = match_pattern_guarded(ms, s, ep + 1);
        if (r.kind != MatchResult::NoMatch) return r;
        if (s < ms.subject_length && item_matches(ms, ms.subject[s], p, ep)) {
            ++s;
        } else {
            return MatchResult::none();
        }
    }
}

}  // namespace

PatternMatch::PatternMatch(std::string_view subject_bytes, std::string_view pattern_bytes,
                           std::uintptr_t native_entry_mark)
    : subject(reinterpret_cast<const unsigned char*>(subject_bytes.data())),
      subject_length(subject_bytes.size()),
      pattern(reinterpret_cast<const unsigned char*>(pattern_bytes.data())),
      pattern_length(pattern_bytes.size()) {
    if (const auto nul = pattern_bytes.find('\0'); nul != std::string_view::npos) {
        pattern_length = nul;
    }
    const std::uintptr_t mark = native_entry_mark != 0 ? native_entry_mark : stack_address();
    stack_limit = mark < kStackBudget ? 0 : mark - kStackBudget;
}

bool class_letter_matches(unsigned char c, unsigned char letter) {
    const unsigned char lower = (letter >= 'A' && letter <= 'Z') ? letter + 32 : letter;
    bool res;
    switch (lower) {
        case 'a': res = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); break;
        case 'c': res = c < 32 || c == 127; break;
        case 'd': res = c >= '0' && c <= '9'; break;
        case 'l': res = c >= 'a' && c <= 'z'; break;
        case 'p':
            res = (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
                  (c >= 123 && c <= 126);
            break;
        case 's': res = c == 32 || (c >= 9 && c <= 13); break;
        case 'u': res = c >= 'A' && c <= 'Z'; break;
        case 'w':
            res = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            break;
        case 'x':
            res = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
            break;
        case 'z': res = c == 0; break;
        default: return letter == c;
    }
    return (letter >= 'a' && letter <= 'z') ? res : !res;
}

MatchResult match_pattern_guarded(PatternMatch& ms, std::size_t s, std::size_t p) {
    if (stack_address() < ms.stack_limit) return MatchResult::fail("pattern too complex");
    return match_pattern(ms, s, p);
}

MatchResult match_pattern(PatternMatch& ms, std::size_t s, std::size_t p) {
    for (;;) {
        if (!take_steps(ms, 1)) return MatchResult::stopped();
        const unsigned char c = pat(ms, p);
        if (c == 0) return MatchResult::at(s);
        switch (c) {
            case '(':
                if (pat(ms, p + 1) == ')') return start_capture(ms, s, p + 2, kCapturePosition);
                return start_capture(ms, s, p + 1, kCaptureOpen);
            case ')':
                return end_capture(ms, s, p + 1);
            case '$':
                if (p + 1 == ms.pattern_length) {
                    return s == ms.subject_length ? MatchResult::at(s) : MatchResult::none();
                }
                break;
            case '%': {
                const unsigned char next = pat(ms, p + 1);
                if (next == 'b') {
                    const unsigned char x = pat(ms, p + 2);
                    const unsigned char y = pat(ms, p + 3);
                    if (x == 0 || y == 0) return MatchResult::fail("unbalanced pattern");
                    if (s >= ms.subject_length || ms.subject[s] != x) return MatchResult::none();
                    int depth = 1;
                    std::size_t i = s + 1;
                    for (; i < ms.subject_length; ++i) {
                        const unsigned char b = ms.subject[i];
                        if (b == y) {
                            if (--depth == 0) break;
                        } else if (b == x) {
                            ++depth;
                        }
                    }
                    if (!take_steps(ms, i - s)) return MatchResult::stopped();
                    if (i >= ms.subject_length) return MatchResult::none();
                    s = i + 1;
                    p += 4;
                    continue;
                }
                if (next == 'f') {
                    p += 2;
                    if (pat(ms, p) != '[') {
                        return MatchResult::fail("missing `[' after `%f' in pattern");
                    }
                    std::size_t ep;
                    const char* error = nullptr;
                    if (!class_end(ms, p, ep, error)) return MatchResult::fail(error);
                    const unsigned char prev = s == 0 ? 0 : subj(ms, s - 1);
                    const unsigned char cur = subj(ms, s);
                    if (item_matches(ms, prev, p, ep) || !item_matches(ms, cur, p, ep)) {
                        return MatchResult::none();
                    }
                    p = ep;
                    continue;
                }
                if (next >= '0' && next <= '9') {
                    const int l = next - '1';
                    if (l < 0 || static_cast<std::size_t>(l) >= ms.level ||
                        ms.capture[l].length == kCaptureOpen) {
                        return MatchResult::fail("invalid capture index");
                    }
                    const CaptureSlot& slot = ms.capture[l];
                    if (slot.length < 0) return MatchResult::none();  // a position capture
                    const auto len = static_cast<std::size_t>(slot.length);
                    if (!take_steps(ms, len)) return MatchResult::stopped();
                    if (ms.subject_length - s >= len &&
                        std::string_view(reinterpret_cast<const char*>(ms.subject) + slot.start,
                                         len) ==
                            std::string_view(reinterpret_cast<const char*>(ms.subject) + s,
                                             len)) {
                        s += len;
                        p += 2;
                        continue;
                    }
                    return MatchResult::none();
                }
                break;
            }
            default:
                break;
        }
        std::size_t ep;
        const char* error = nullptr;
        if (!class_end(ms, p, ep, error)) return MatchResult::fail(error);
        const bool m = s < ms.subject_length && item_matches(ms, ms.subject[s], p, ep);
        switch (pat(ms, ep)) {
            case '?': {
                if (m) {
                    MatchResult r = match_pattern_guarded(ms, s + 1, ep + 1);
                    if (r.kind != MatchResult::NoMatch) return r;
                }
                p = ep + 1;
                continue;
            }
            case '*':
                return max_expand(ms, s, p, ep);
            case '+':
                return m ? max_expand(ms, s + 1, p, ep) : MatchResult::none();
            case '-':
                return min_expand(ms, s, p, ep);
            default:
                if (!m) return MatchResult::none();
                ++s;
                p = ep;
                continue;
        }
    }
}

bool pattern_is_plain(std::string_view pattern) {
    if (const auto nul = pattern.find('\0'); nul != std::string_view::npos) {
        pattern = pattern.substr(0, nul);
    }
    return pattern.find_first_of("^$*+?.([%-") == std::string_view::npos;
}

}  // namespace korvath::lua
