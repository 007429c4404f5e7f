#pragma once
// The pattern matcher of find, gsub and gfind: Lua 5.0 patterns over bytes with captures,
// position captures, %b, back references and the frontier %f[set]. It never raises: every
// routine answers a match, no match, or one of the fixed error texts.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvath::lua {

inline constexpr std::ptrdiff_t kCaptureOpen = -1;
inline constexpr std::ptrdiff_t kCapturePosition = -2;
inline constexpr std::size_t kMaxCaptures = 32;

struct CaptureSlot {
    std::size_t start = 0;
    std::ptrdiff_t length = 0;  // kCaptureOpen, kCapturePosition or the captured byte count
};

struct MatchResult {
    enum Kind : std::uint8_t { NoMatch, Match, Error };
    Kind kind = NoMatch;
    std::size_t end = 0;          // subject index just past the match
    const char* error = nullptr;  // the message when kind == Error

    static MatchResult none() { return {}; }
    static MatchResult at(std::size_t e) { return {Match, e, nullptr}; }
    static MatchResult fail(const char* m) { return {Error, 0, m}; }
};

// One search. The subject and pattern are the caller's copies; the pattern view ends at the
// pattern's first zero byte (reads at or past its end give 0).
struct PatternMatch {
    const unsigned char* subject = nullptr;
    std::size_t subject_length = 0;
    const unsigned char* pattern = nullptr;
    std::size_t pattern_length = 0;
    std::size_t level = 0;
    CaptureSlot capture[kMaxCaptures] = {};
    std::uintptr_t stack_limit = 0;

    PatternMatch(std::string_view subject_bytes, std::string_view pattern_bytes,
                 std::uintptr_t native_entry_mark);
};

// Matches the pattern from position p against the subject from s.
MatchResult match_pattern(PatternMatch& ms, std::size_t s, std::size_t p);
// The same after the native-stack check ("pattern too complex").
MatchResult match_pattern_guarded(PatternMatch& ms, std::size_t s, std::size_t p);

// Whether byte c belongs to the class named by the byte after a `%`. A single item is tested
// by `pattern_single_match` (korvath/lua/heap_strings.hpp).
bool class_letter_matches(unsigned char c, unsigned char letter);

// True when the pattern (cut at its first zero byte) holds none of "^$*+?.([%-".
bool pattern_is_plain(std::string_view pattern);

}  // namespace korvath::lua
