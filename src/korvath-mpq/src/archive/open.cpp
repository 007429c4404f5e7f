#include <array>
#include <cstring>

#include "archive/tables.hpp"
#include "korvath/mpq/crypto.hpp"

namespace korvath::mpq {

namespace {

constexpr uint32_t kHeaderSignature = 0x1A51504D;
constexpr uint32_t kUserDataSignature = 0x1B51504D;
constexpr uint16_t kMaxSectorShift = 24;

uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Reads `claimed` 16-byte entries at `position` and decrypts them as words.
Result<std::vector<uint32_t>> read_table_words(const detail::OsFile& file, uint64_t position,
                                               uint32_t claimed, uint64_t length,
                                               const char* which, uint32_t key) {
    uint64_t room = position < length ? (length - position) / 16 : 0;
    if (claimed > room)
        return fail(mpq_error_kind(MpqErrorCode::Corrupt),
                    "corrupt archive: {}: header claims {} entries, only room for {} in the archive",
                    which, claimed, room);
    std::vector<uint32_t> words(uint64_t{claimed} * 4);
    std::vector<uint8_t> bytes(words.size() * 4);
    KORVATH_TRY(file.read_exact(position, bytes));
    for (size_t i = 0; i < words.size(); ++i) words[i] = le32(bytes.data() + i * 4);
    mpq_decrypt_block(words, key);
    return words;
}

}  // namespace

Result<std::optional<uint64_t>> mpq_find_header(const detail::OsFile& file, uint64_t length) {
    if (length < 4) return std::optional<uint64_t>{};
    for (uint64_t offset = 0; offset + 4 <= length; offset += 512) {
        std::array<uint8_t, 4> sig{};
        if (!file.read_exact(offset, sig)) return std::optional<uint64_t>{};
        uint32_t word = le32(sig.data());
        if (word == kHeaderSignature) return std::optional<uint64_t>{offset};
        if (word == kUserDataSignature) {
            std::array<uint8_t, 8> rest{};
            KORVATH_TRY(file.read_exact(offset + 4, rest));
            return std::optional<uint64_t>{offset + le32(rest.data() + 4)};
        }
    }
    return std::optional<uint64_t>{};
}

Result<std::vector<MpqHashEntry>> mpq_read_hash_table(const detail::OsFile& file,
                                                      uint64_t position, uint32_t claimed,
                                                      uint64_t length) {
    auto words =
        KORVATH_TRY(read_table_words(file, position, claimed, length, "hash table", kHashTableKey));
    std::vector<MpqHashEntry> out(claimed);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = MpqHashEntry{words[i * 4], words[i * 4 + 1], words[i * 4 + 3]};
    return out;
}

Result<std::vector<MpqBlockEntry>> mpq_read_block_table(const detail::OsFile& file,
                                                        uint64_t position, uint32_t claimed,
                                                        uint64_t length) {
    auto words = KORVATH_TRY(
        read_table_words(file, position, claimed, length, "block table", kBlockTableKey));
    std::vector<MpqBlockEntry> out(claimed);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = MpqBlockEntry{words[i * 4], words[i * 4 + 2], words[i * 4 + 3]};
    return out;
}

Result<MpqArchivePtr> mpq_archive_open(const std::filesystem::path& path) {
    auto file = KORVATH_TRY(detail::OsFile::open(path));
    uint64_t length = file.length();
    auto found = KORVATH_TRY(mpq_find_header(file, length));
    if (!found)
        return fail(mpq_error_kind(MpqErrorCode::NotMpq),
                    "not an MPQ archive (no header signature found)");
    uint64_t offset = *found;
    std::array<uint8_t, 32> header{};
    KORVATH_TRY(file.read_exact(offset, header));
    uint16_t shift = le16(header.data() + 14);
    if (shift >= kMaxSectorShift)
        return fail(mpq_error_kind(MpqErrorCode::Corrupt),
                    "corrupt archive: block size shift {} exceeds the sanity cap", shift);

    auto archive = std::make_shared<MpqArchive>();
    archive->path = path;
    archive->archive_offset = offset;
    archive->sector_size = uint64_t{512} << shift;
    archive->hashes = KORVATH_TRY(
        mpq_read_hash_table(file, offset + le32(header.data() + 16), le32(header.data() + 24), length));
    archive->blocks = KORVATH_TRY(
        mpq_read_block_table(file, offset + le32(header.data() + 20), le32(header.data() + 28), length));
    return MpqArchivePtr(std::move(archive));
}

}  // namespace korvath::mpq
