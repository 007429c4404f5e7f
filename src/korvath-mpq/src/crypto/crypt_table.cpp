#include <array>

#include "korvath/mpq/crypto.hpp"

namespace korvath::mpq {

namespace {

constexpr std::array<uint32_t, 1280> build_crypt_table() {
    std::array<uint32_t, 1280> table{};
    uint32_t seed = 0x00100001;
    for (uint32_t i = 0; i < 256; ++i) {
        for (uint32_t g = 0; g < 5; ++g) {
            seed = (seed * 125 + 3) % 0x2AAAAB;
            uint32_t high = (seed & 0xFFFF) << 16;
            seed = (seed * 125 + 3) % 0x2AAAAB;
            uint32_t low = seed & 0xFFFF;
            table[g * 256 + i] = high | low;
        }
    }
    return table;
}

constexpr std::array<uint32_t, 1280> kCryptTable = build_crypt_table();

constexpr uint8_t normalise(uint8_t b) {
    if (b == '/') return '\\';
    if (b >= 'a' && b <= 'z') return static_cast<uint8_t>(b - 'a' + 'A');
    return b;
}

constexpr std::array<uint8_t, 256> build_normalised() {
    std::array<uint8_t, 256> t{};
    for (uint32_t b = 0; b < 256; ++b) t[b] = normalise(static_cast<uint8_t>(b));
    return t;
}

constexpr std::array<uint8_t, 256> kNormalised = build_normalised();

}  // namespace

std::span<const uint32_t, 1280> mpq_crypt_table() { return kCryptTable; }

uint32_t mpq_hash_string(std::string_view path, MpqHashType type) {
    uint32_t seed1 = 0x7FED7FED;
    uint32_t seed2 = 0xEEEEEEEE;
    const uint32_t* group = kCryptTable.data() + static_cast<uint32_t>(type) * 256;
    for (char c : path) {
        uint32_t b = kNormalised[static_cast<uint8_t>(c)];
        seed1 = group[b] ^ (seed1 + seed2);
        seed2 = b + seed1 + seed2 + (seed2 << 5) + 3;
    }
    return seed1;
}

MpqNameHashes mpq_hash_name(std::string_view path) {
    // The three hash chains are independent; running them side by side hides their latency.
    uint32_t s0 = 0x7FED7FED, t0 = 0xEEEEEEEE;
    uint32_t s1 = s0, t1 = t0, s2 = s0, t2 = t0;
    const uint32_t* g = kCryptTable.data();
    for (char c : path) {
        const uint32_t b = kNormalised[static_cast<uint8_t>(c)];
        s0 = g[b] ^ (s0 + t0);
        s1 = g[256 + b] ^ (s1 + t1);
        s2 = g[512 + b] ^ (s2 + t2);
        t0 = b + s0 + t0 + (t0 << 5) + 3;
        t1 = b + s1 + t1 + (t1 << 5) + 3;
        t2 = b + s2 + t2 + (t2 << 5) + 3;
    }
    return {s0, s1, s2};
}

void mpq_decrypt_block(std::span<uint32_t> words, uint32_t key) {
    uint32_t seed1 = key;
    uint32_t seed2 = 0xEEEEEEEE;
    for (uint32_t& w : words) {
        seed2 += kCryptTable[0x400 + (seed1 & 0xFF)];
        uint32_t plain = w ^ (seed1 + seed2);
        w = plain;
        seed1 = ((~seed1 << 21) + 0x11111111) | (seed1 >> 11);
        seed2 = plain + seed2 + (seed2 << 5) + 3;
    }
}

}  // namespace korvath::mpq
