#include "korvath/srp/random.hpp"

#include <openssl/rand.h>

#include <cstdio>
#include <cstdlib>

namespace korvath::srp {
namespace {

thread_local RandomSource current_source;

}  // namespace

void random_fill(std::span<uint8_t> out) {
    if (current_source) {
        current_source(out);
        return;
    }
    if (out.empty()) return;
    if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
        // A strong generator that cannot deliver leaves nothing safe to fall back to.
        std::fputs("korvath-srp: the system random generator failed\n", stderr);
        std::abort();
    }
}

ScopedRandomSource::ScopedRandomSource(RandomSource source)
    : previous_(std::move(current_source)) {
    current_source = std::move(source);
}

ScopedRandomSource::~ScopedRandomSource() { current_source = std::move(previous_); }

}  // namespace korvath::srp
