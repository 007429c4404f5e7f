#pragma once
// The archive's name hashing and table encryption.

#include <cstdint>
#include <span>
#include <string_view>

namespace korvath::mpq {

inline constexpr uint32_t kHashTableKey = 0xC3AF3770;
inline constexpr uint32_t kBlockTableKey = 0xEC83B3A3;

enum class MpqHashType : uint32_t { Offset = 0, NameA = 1, NameB = 2 };

// The 1280-entry crypt table (five groups of 256).
std::span<const uint32_t, 1280> mpq_crypt_table();

// Hash of a path: '/' counts as '\', letters are upper-cased, every other byte is kept.
uint32_t mpq_hash_string(std::string_view path, MpqHashType type);

// The three lookup hashes of a path in one pass: start slot, name A, name B.
struct MpqNameHashes {
    uint32_t offset, name_a, name_b;
};
MpqNameHashes mpq_hash_name(std::string_view path);

// Decrypts the words in place with the given key.
void mpq_decrypt_block(std::span<uint32_t> words, uint32_t key);

}  // namespace korvath::mpq
