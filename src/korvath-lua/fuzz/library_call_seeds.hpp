#pragma once
// The inputs of the library fuzz targets' seed programs (library_calls.hpp reads them).

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "korvath/testing/seed_corpus.hpp"
#include "library_calls.hpp"

namespace korvath::lua::fuzzing {

// Writes call inputs for the seed programs.
class CallInput {
public:
    CallInput& call(uint8_t function, uint8_t nargs) { return put(function).put(nargs); }
    CallInput& nil() { return put(ArgNil); }
    CallInput& boolean(bool b) { return put(b ? ArgTrue : ArgFalse); }
    CallInput& small(int8_t n) { return put(ArgSmall).put(static_cast<uint8_t>(n)); }
    CallInput& number(double d) {
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        put(ArgDouble);
        for (int i = 7; i >= 0; --i) put(static_cast<uint8_t>(bits >> (8 * i)));
        return *this;
    }
    CallInput& special(uint8_t i) { return put(ArgSpecial).put(i); }
    CallInput& string(std::string_view s) {
        put(ArgString).put(static_cast<uint8_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    // A table of `count` array values (written next), with an "n" and a "k" field after them
    // when asked.
    CallInput& table(uint8_t count, bool n_field = false, bool keyed = false) {
        return put(ArgTable).put(static_cast<uint8_t>(count | (n_field ? 8 : 0) | (keyed ? 16 : 0)));
    }
    CallInput& script(uint8_t i) { return put(ArgScript).put(i); }
    CallInput& library(uint8_t i) { return put(ArgLibrary).put(i); }
    CallInput& earlier(uint8_t i) { return put(ArgEarlier).put(i); }
    std::vector<uint8_t> bytes() const { return bytes_; }

private:
    CallInput& put(uint8_t b) {
        bytes_.push_back(b);
        return *this;
    }
    std::vector<uint8_t> bytes_;
};

// The seed inputs that call each of the first `functions` functions of a library once with the
// same kind of arguments: numbers, strings, a list with an order, a sized list with a callback,
// special numbers, and results of earlier calls.
inline std::vector<korvath::testing::Seed> library_call_seeds(uint8_t functions) {
    CallInput numbers, strings, lists, callbacks, specials, earlier;
    for (uint8_t f = 0; f < functions; ++f) {
        numbers.call(f, 2).small(3).number(2.5);
        strings.call(f, 2).string("10").string("%d");
        lists.call(f, 3).table(3).small(3).small(1).small(2).script(0).small(2);
        callbacks.call(f, 2).table(2, true).small(1).small(3).special(7).script(5);
        specials.call(f, 2).special(2).special(3);
        earlier.call(f, 1).table(1, false, true).string("x").boolean(true);
        earlier.call(f, 2).earlier(static_cast<uint8_t>(2 * f)).earlier(static_cast<uint8_t>(2 * f + 1));
    }
    return {{"numbers", numbers.bytes()}, {"strings", strings.bytes()}, {"lists", lists.bytes()},
            {"callbacks", callbacks.bytes()}, {"specials", specials.bytes()},
            {"earlier", earlier.bytes()}};
}

// The seed program of a library fuzz target over its first `functions` functions.
inline int write_library_call_seeds(int argc, char** argv, uint8_t functions) {
    return korvath::testing::write_seed_corpus(argc, argv, library_call_seeds(functions));
}

}  // namespace korvath::lua::fuzzing
