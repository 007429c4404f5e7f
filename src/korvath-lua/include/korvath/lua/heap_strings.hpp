#pragma once
// String routines of the heap shared by the string library, the number reader and the
// prototype builder: one pattern item against one byte, the captures of a successful match as
// interned values, a list of names interned into values, and the digit text of a numeral.
// The substring and case-mapped copies (`heap_intern_substring`, `heap_intern_mapped`) are
// declared with the heap itself.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/lua/heap.hpp"
#include "korvath/lua/proto.hpp"
#include "korvath/lua/stdlib/pattern.hpp"

namespace korvath::lua {

// Appends `code` in the 31-bit UTF-8 form (1 to 6 bytes); a code of 2^31 or more appends
// nothing.
void utf8_push_char(std::uint32_t code, std::string& out);

// Whether byte c matches the single pattern item from p up to ep (ep just past the item): a
// `%` class, `.`, a `[set]` or a literal byte. Positions at or past the pattern's end read 0.
// Defined here so that the matcher's repetition loops inline it.
inline bool pattern_single_match(std::string_view pattern, unsigned char c, std::size_t p,
                                 std::size_t ep) {
    const auto at = [&](std::size_t i) -> unsigned char {
        return i < pattern.size() ? static_cast<unsigned char>(pattern[i]) : 0;
    };
    switch (at(p)) {
        case '.':
            return true;
        case '%':
            return class_letter_matches(c, at(p + 1));
        case '[': {
            const std::size_t ec = ep - 1;  // the closing bracket
            bool member = true;
            if (at(p + 1) == '^') {
                member = false;
                ++p;
            }
            while (++p < ec) {
                const unsigned char b = at(p);
                if (b == '%') {
                    ++p;
                    if (class_letter_matches(c, at(p))) return member;
                } else if (at(p + 1) == '-' && p + 2 < ec) {
                    p += 2;
                    if (b <= c && c <= at(p)) return member;
                } else if (b == c) {
                    return member;
                }
            }
            return !member;
        }
        default:
            return at(p) == c;
    }
}

// Steps through the captures of a successful match, interning each substring in `heap`.
struct CaptureIterator {
    const PatternMatch* match = nullptr;
    VmHeap* heap = nullptr;
    std::size_t next = 0;
    std::size_t count = 0;
    const char* error = nullptr;  // the first error met by `string_captures`

    // Starts at capture 0 of `ms` with an empty error slot.
    CaptureIterator(const PatternMatch& ms, VmHeap& h) : match(&ms), heap(&h), count(ms.level) {}
};

struct CaptureStep {
    enum Kind : std::uint8_t { End, Value, Error };
    Kind kind = End;
    VmValue value = kNil;
    const char* error = nullptr;  // "unfinished capture" when kind == Error
};

// The next capture: a position capture as its 1-based number, a finished capture as an
// interned string, an open one as the error "unfinished capture"; End past the last.
CaptureStep pattern_next_capture(CaptureIterator& it);

// The values of the captures from the iterator's next one to the last, in order. Lives on
// the caller's stack (a match never holds more than kMaxCaptures captures); only the first
// `count` words are ever written or read.
class CaptureList {
public:
    std::uint32_t size() const { return count_; }
    VmValue operator[](std::uint32_t i) const { return VmValue{words_[i]}; }
    void push_back(VmValue v) { words_[count_++] = v.bits; }

private:
    std::uint32_t count_ = 0;
    std::uint64_t words_[kMaxCaptures];
};

// Every remaining capture as `pattern_next_capture` gives it. An open capture stops the list
// before it and leaves "unfinished capture" in `it.error`; the caller reports that error
// instead of the list.
CaptureList string_captures(CaptureIterator& it);

// Interns `first` (when given), then every local's name, then every upvalue name, appending
// the string values to `out` in that order.
void intern_name_list(VmHeap& h, std::optional<std::string_view> first,
                      std::span<const LocalVarRecord> locals,
                      std::span<const std::shared_ptr<const std::string>> upvalue_names,
                      std::vector<VmValue>& out);

// Appends `lead` (UTF-8 encoded above 127) when given, then only the ASCII digits of `range`.
void digits_builder(std::optional<std::uint32_t> lead, std::string_view range, std::string& out);

}  // namespace korvath::lua
