#pragma once
// The pattern matcher of find, gsub and gfind: Lua 5.0 patterns over bytes with captures,
// position captures, %b, back references and the frontier %f[set]. It never raises: every
// routine answers a match, no match, one of the fixed error texts, or a stop by its meter.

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
    // Stopped: the meter ended the match; the meter's host holds the reason.
    enum Kind : std::uint8_t { NoMatch, Match, Error, Stopped };
    Kind kind = NoMatch;
    std::size_t end = 0;          // subject index just past the match
    const char* error = nullptr;  // the message when kind == Error

    static MatchResult none() { return {}; }
    static MatchResult at(std::size_t e) { return {Match, e, nullptr}; }
    static MatchResult fail(const char* m) { return {Error, 0, m}; }
    static MatchResult stopped() { return {Stopped, 0, nullptr}; }
};

// The matcher's work in steps: one pattern item tried, one subject byte scanned by a
// repetition, a balance or a back reference. A host bounds it as it bounds its own work: once
// the room it gave is spent, `charge` gets the steps taken since it last answered and answers
// the next room, or 0 to stop the match. Without a meter the room never runs out.
struct MatchMeter {
    std::uint64_t (*charge)(void* host, std::uint64_t steps) = nullptr;
    void* host = nullptr;
    std::uint64_t granted = UINT64_MAX;  // the room given last
    std::uint64_t room = UINT64_MAX;     // what is left of it

    void grant(std::uint64_t steps) { granted = room = steps; }
    std::uint64_t taken() const { return granted - room; }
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
    MatchMeter meter;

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
