#pragma once
// The random source of the logon arithmetic. The default draws from the system's
// cryptographically strong generator; tests install their own on the current thread.

#include <cstdint>
#include <functional>
#include <span>

namespace korvath::srp {

// Fills the span with random bytes.
using RandomSource = std::function<void(std::span<uint8_t>)>;

// Fills `out` from the current thread's source (the strong generator unless overridden).
void random_fill(std::span<uint8_t> out);

// Replaces the current thread's source while alive; the previous one comes back on release.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    RandomSource previous_;
};

}  // namespace korvath::srp
