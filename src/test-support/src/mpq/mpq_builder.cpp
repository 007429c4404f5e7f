#include "korvath/testing/mpq/mpq_builder.hpp"

#include <zlib.h>

#include <array>
#include <stdexcept>

#include "korvath/testing/byte_writer.hpp"

namespace korvath::testing {

namespace {

constexpr uint32_t kExists = 0x80000000;
constexpr uint32_t kDeleteMarker = 0x02000000;
constexpr uint32_t kCompressed = 0x00000200;
constexpr uint32_t kImploded = 0x00000100;

// The writer keeps its own copy of the crypt rule on purpose: archives made here check the
// reader's tables rather than share a fault with them.
const std::array<uint32_t, 1280>& crypt_table() {
    static const std::array<uint32_t, 1280> table = [] {
        std::array<uint32_t, 1280> t{};
        uint32_t seed = 0x00100001;
        for (uint32_t i = 0; i < 256; ++i) {
            for (uint32_t g = 0; g < 5; ++g) {
                seed = (seed * 125 + 3) % 0x2AAAAB;
                uint32_t high = (seed & 0xFFFF) << 16;
                seed = (seed * 125 + 3) % 0x2AAAAB;
                t[g * 256 + i] = high | (seed & 0xFFFF);
            }
        }
        return t;
    }();
    return table;
}

void encrypt(std::vector<uint32_t>& words, uint32_t key) {
    const auto& crypt = crypt_table();
    uint32_t seed1 = key, seed2 = 0xEEEEEEEE;
    for (uint32_t& w : words) {
        seed2 += crypt[0x400 + (seed1 & 0xFF)];
        uint32_t plain = w;
        w = plain ^ (seed1 + seed2);
        seed1 = ((~seed1 << 21) + 0x11111111) | (seed1 >> 11);
        seed2 = plain + seed2 + (seed2 << 5) + 3;
    }
}

void put_file(ByteWriter& w, const MpqTestFile& f, uint64_t sector_size, uint32_t archive_offset,
              MpqTestBlock& block) {
    block.file_position = static_cast<uint32_t>(w.size() - archive_offset);
    block.file_size = static_cast<uint32_t>(f.data.size());
    block.flags = kExists | f.extra_flags;
    if (f.delete_marker) {
        block.flags |= kDeleteMarker;
        block.file_size = 0;
        return;
    }
    if (f.storage == MpqStorage::Whole) {
        w.bytes(f.data);
        block.stored_size = block.file_size;
        return;
    }
    // Sectored files carry the compressed bit even when every sector is stored raw; an
    // imploded file (extra flag 0x100) is sectored through that bit alone.
    if (!(f.extra_flags & kImploded)) block.flags |= kCompressed;
    const size_t sectors = (f.data.size() + sector_size - 1) / sector_size;
    std::vector<std::vector<uint8_t>> stored;
    for (size_t i = 0; i < sectors; ++i) {
        size_t begin = i * sector_size;
        size_t end = std::min<size_t>(f.data.size(), begin + sector_size);
        std::vector<uint8_t> plain(f.data.begin() + static_cast<ptrdiff_t>(begin),
                                   f.data.begin() + static_cast<ptrdiff_t>(end));
        if (f.storage == MpqStorage::SectoredZlib) {
            auto packed = zlib_compress(plain);
            if (packed.size() + 1 < plain.size()) {
                packed.insert(packed.begin(), f.codec.value_or(0x02));
                stored.push_back(std::move(packed));
                continue;
            }
        }
        stored.push_back(std::move(plain));
    }
    uint32_t at = static_cast<uint32_t>((sectors + 1) * 4);
    const size_t table_pos = w.size();
    for (auto& s : stored) {
        w.u32(at);
        at += static_cast<uint32_t>(s.size());
    }
    w.u32(at);
    for (auto& s : stored) w.bytes(s);
    block.stored_size = static_cast<uint32_t>(w.size() - table_pos);
}

}  // namespace

std::vector<uint8_t> zlib_compress(const std::vector<uint8_t>& bytes) {
    uLongf len = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(len);
    if (compress2(out.data(), &len, bytes.data(), static_cast<uLong>(bytes.size()), 9) != Z_OK)
        throw std::runtime_error("zlib compress failed");
    out.resize(len);
    return out;
}

uint32_t mpq_test_hash(std::string_view name, uint32_t type) {
    const auto& crypt = crypt_table();
    uint32_t seed1 = 0x7FED7FED, seed2 = 0xEEEEEEEE;
    for (char c : name) {
        uint32_t b = static_cast<uint8_t>(c);
        if (b == '/') b = '\\';
        if (b >= 'a' && b <= 'z') b -= 'a' - 'A';
        seed1 = crypt[type * 256 + b] ^ (seed1 + seed2);
        seed2 = b + seed1 + seed2 + (seed2 << 5) + 3;
    }
    return seed1;
}

MpqBuilder& MpqBuilder::sector_shift(uint16_t shift) { shift_ = shift; return *this; }
MpqBuilder& MpqBuilder::hash_slots(uint32_t count) { slots_ = count; return *this; }
MpqBuilder& MpqBuilder::user_data_header(uint32_t archive_offset) {
    user_data_ = true;
    archive_offset_ = archive_offset;
    return *this;
}
MpqBuilder& MpqBuilder::listfile(bool on) { listfile_ = on; return *this; }
MpqBuilder& MpqBuilder::add(MpqTestFile file) { files_.push_back(std::move(file)); return *this; }
MpqBuilder& MpqBuilder::add(std::string name, std::string_view text, MpqStorage storage) {
    return add(std::move(name), std::vector<uint8_t>(text.begin(), text.end()), storage);
}
MpqBuilder& MpqBuilder::add(std::string name, std::vector<uint8_t> data, MpqStorage storage) {
    MpqTestFile f;
    f.name = std::move(name);
    f.data = std::move(data);
    f.storage = storage;
    return add(std::move(f));
}
MpqBuilder& MpqBuilder::delete_marker(std::string name) {
    MpqTestFile f;
    f.name = std::move(name);
    f.delete_marker = true;
    return add(std::move(f));
}
MpqBuilder& MpqBuilder::edit_hash_table(std::function<void(std::vector<MpqHashSlot>&)> edit) {
    hash_edits_.push_back(std::move(edit));
    return *this;
}
MpqBuilder& MpqBuilder::edit_block_table(std::function<void(std::vector<MpqTestBlock>&)> edit) {
    block_edits_.push_back(std::move(edit));
    return *this;
}
MpqBuilder& MpqBuilder::patch_header_u32(uint32_t at, uint32_t value) {
    header_u32_.emplace_back(at, value);
    return *this;
}
MpqBuilder& MpqBuilder::patch_header_u16(uint32_t at, uint16_t value) {
    header_u16_.emplace_back(at, value);
    return *this;
}

std::vector<uint8_t> MpqBuilder::build() const {
    std::vector<MpqTestFile> files = files_;
    if (listfile_) {
        std::string list;
        for (auto& f : files) list += f.name + "\r\n";
        MpqTestFile lf;
        lf.name = "(listfile)";
        lf.data.assign(list.begin(), list.end());
        files.push_back(std::move(lf));
    }
    uint32_t slots = 16;
    if (slots_) {
        slots = *slots_;
    } else {
        while (slots < files.size() * 2) slots *= 2;
    }

    ByteWriter w;
    if (user_data_) {
        w.tag("MPQ\x1b").u32(16).u32(archive_offset_);
        if (w.size() > archive_offset_) throw std::runtime_error("archive offset too small");
        w.zeros(archive_offset_ - w.size());
    }
    const size_t header_at = w.size();
    w.zeros(32);
    const uint64_t sector_size = uint64_t{512} << shift_;

    std::vector<MpqTestBlock> blocks(files.size());
    std::vector<MpqHashSlot> hashes(slots);
    for (size_t i = 0; i < files.size(); ++i) {
        put_file(w, files[i], sector_size, archive_offset_, blocks[i]);
        if (slots == 0) continue;
        uint32_t slot = mpq_test_hash(files[i].name, 0) & (slots - 1);
        for (uint32_t k = 0; k < slots && hashes[slot].block_index != 0xFFFFFFFF; ++k)
            slot = (slot + 1) % slots;
        if (hashes[slot].block_index != 0xFFFFFFFF) throw std::runtime_error("hash table full");
        hashes[slot] = MpqHashSlot{mpq_test_hash(files[i].name, 1), mpq_test_hash(files[i].name, 2),
                                   files[i].locale, 0, static_cast<uint32_t>(i)};
    }
    for (auto& edit : hash_edits_) edit(hashes);
    for (auto& edit : block_edits_) edit(blocks);

    std::vector<uint32_t> hash_words;
    for (auto& h : hashes) {
        hash_words.insert(hash_words.end(),
                          {h.name_a, h.name_b, uint32_t(h.locale) | uint32_t(h.platform) << 16,
                           h.block_index});
    }
    encrypt(hash_words, 0xC3AF3770);
    std::vector<uint32_t> block_words;
    for (auto& b : blocks)
        block_words.insert(block_words.end(), {b.file_position, b.stored_size, b.file_size, b.flags});
    encrypt(block_words, 0xEC83B3A3);

    const uint32_t hash_pos = static_cast<uint32_t>(w.size() - archive_offset_);
    for (uint32_t v : hash_words) w.u32(v);
    const uint32_t block_pos = static_cast<uint32_t>(w.size() - archive_offset_);
    for (uint32_t v : block_words) w.u32(v);

    std::vector<uint8_t> out = w.take();
    ByteWriter h;
    h.tag("MPQ\x1a").u32(32).u32(static_cast<uint32_t>(out.size() - archive_offset_)).u16(0)
        .u16(shift_).u32(hash_pos).u32(block_pos).u32(static_cast<uint32_t>(hashes.size()))
        .u32(static_cast<uint32_t>(blocks.size()));
    auto hb = h.take();
    std::copy(hb.begin(), hb.end(), out.begin() + static_cast<ptrdiff_t>(header_at));
    for (auto [at, v] : header_u32_)
        for (int i = 0; i < 4; ++i) out[header_at + at + i] = static_cast<uint8_t>(v >> (8 * i));
    for (auto [at, v] : header_u16_)
        for (int i = 0; i < 2; ++i) out[header_at + at + i] = static_cast<uint8_t>(v >> (8 * i));
    return out;
}

std::filesystem::path MpqBuilder::write(const TempDir& dir, std::string_view relative) const {
    return dir.write(relative, build());
}

}  // namespace korvath::testing
