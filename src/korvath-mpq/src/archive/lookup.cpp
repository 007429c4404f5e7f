#include "korvath/mpq/archive.hpp"
#include "korvath/mpq/crypto.hpp"

namespace korvath::mpq {

const MpqBlockEntry* mpq_lookup(const MpqArchive& archive, std::string_view path) {
    const auto& hashes = archive.hashes;
    if (hashes.empty()) return nullptr;
    const uint64_t count = hashes.size();
    const MpqNameHashes h = mpq_hash_name(path);
    const uint32_t start = h.offset & static_cast<uint32_t>(count - 1);
    const uint32_t a = h.name_a;
    const uint32_t b = h.name_b;
    uint64_t slot = start % count;
    for (uint64_t k = 0; k < count; ++k) {
        const MpqHashEntry& e = hashes[slot];
        if (e.block_index == kHashSlotEmpty) return nullptr;
        if (e.block_index != kHashSlotDeleted && e.name_a == a && e.name_b == b)
            return e.block_index < archive.blocks.size() ? &archive.blocks[e.block_index] : nullptr;
        if (++slot == count) slot = 0;
    }
    return nullptr;
}

bool mpq_contains(const MpqArchive& archive, std::string_view path) {
    return mpq_lookup(archive, path) != nullptr;
}

bool mpq_is_delete_marker(const MpqArchive& archive, std::string_view path) {
    const MpqBlockEntry* e = mpq_lookup(archive, path);
    return e && (e->flags & kFlagDeleteMarker);
}

std::optional<uint32_t> mpq_file_size(const MpqArchive& archive, std::string_view path) {
    const MpqBlockEntry* e = mpq_lookup(archive, path);
    if (!e) return std::nullopt;
    return e->file_size;
}

}  // namespace korvath::mpq
