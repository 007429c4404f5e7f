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

}  // namespace

std::span<const uint32_t, 1280> mpq_crypt_table() { return kCryptTable; }

uint32_t mpq_hash_string(std::string_view path, MpqHashType type) {
    uint32_t seed1 = 0x7FED7FED;
    uint32_t seed2 = 0xEEEEEEEE;
    const uint32_t* group = kCryptTable.data() + static_cast<uint32_t>(type) * 256;
    for (char c : path) {
        uint32_t b = normalise(static_cast<uint8_t>(c));
        seed1 = group[b] ^ (seed1 + seed2);
        seed2 = b + seed1 + seed2 + (seed2 << 5) + 3;
    }
    return seed1;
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
