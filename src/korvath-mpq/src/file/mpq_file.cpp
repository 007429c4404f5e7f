#include "korvath/mpq/file.hpp"

#include <algorithm>
#include <limits>

#include "file/entry.hpp"
#include "file/sector.hpp"
#include "io/os_file.hpp"

namespace korvath::mpq {

struct MpqFileAccess {
    static detail::SectorSource source(const MpqFile& f) {
        detail::SectorSource s;
        s.name = f.name_;
        if (f.sector_offsets_) s.offsets = *f.sector_offsets_;
        s.data_position = f.data_position_;
        s.file_size = f.file_size_;
        s.sector_size = f.sector_size_;
        s.room = f.room_;
        s.imploded = f.imploded_;
        s.file = f.handle_.get();
        return s;
    }
    static const detail::OsFile& handle(const MpqFile& f) { return *f.handle_; }
    static bool sectored(const MpqFile& f) { return f.sector_offsets_.has_value(); }
    static uint64_t set_position(MpqFile& f, uint64_t position) { return f.position_ = position; }
    static Result<MpqFile> open(const MpqArchive& archive, const MpqBlockEntry* entry,
                                std::string_view path);
};

MpqFile::MpqFile() = default;
MpqFile::MpqFile(MpqFile&&) noexcept = default;
MpqFile& MpqFile::operator=(MpqFile&&) noexcept = default;
MpqFile::~MpqFile() = default;

Result<MpqFile> detail::open_entry(const MpqArchive& archive, const MpqBlockEntry* entry,
                                   std::string_view path) {
    return MpqFileAccess::open(archive, entry, path);
}

Result<MpqFile> MpqFileAccess::open(const MpqArchive& archive, const MpqBlockEntry* entry,
                                    std::string_view path) {
    if (!entry || !(entry->flags & kFlagExists) || (entry->flags & kFlagDeleteMarker))
        return fail(mpq_error_kind(MpqErrorCode::NotFound), "file not in archive: {}", path);
    if (entry->flags & kFlagEncrypted)
        return fail(mpq_error_kind(MpqErrorCode::Unsupported),
                    "unsupported (outside 1.12.1 envelope): encrypted file {}", path);
    if (entry->flags & kFlagSingleUnit)
        return fail(mpq_error_kind(MpqErrorCode::Unsupported),
                    "unsupported (outside 1.12.1 envelope): single-unit file {}", path);

    auto handle = KORVATH_TRY(detail::OsFile::open(archive.path));
    MpqFile f;
    f.name_ = std::string(path);
    f.data_position_ = archive.archive_offset + entry->file_position;
    f.file_size_ = entry->file_size;
    f.sector_size_ = archive.sector_size;
    f.room_ = handle.length() > f.data_position_ ? handle.length() - f.data_position_ : 0;

    const uint32_t storage = entry->flags & (kFlagCompressed | kFlagImploded);
    if (storage != 0) {
        const uint64_t entries = detail::sector_count(f.file_size_, f.sector_size_) + 1;
        if (entries > f.room_ / 4)
            return fail(mpq_error_kind(MpqErrorCode::Corrupt),
                        "corrupt archive: {}: sector offset table ({} entries) larger than the "
                        "archive",
                        path, entries);
        std::vector<uint8_t> bytes(entries * 4);
        KORVATH_TRY(handle.read_exact(f.data_position_, bytes));
        std::vector<uint32_t> offsets(entries);
        for (size_t i = 0; i < offsets.size(); ++i)
            offsets[i] = uint32_t(bytes[i * 4]) | uint32_t(bytes[i * 4 + 1]) << 8 |
                         uint32_t(bytes[i * 4 + 2]) << 16 | uint32_t(bytes[i * 4 + 3]) << 24;
        f.sector_offsets_ = std::move(offsets);
        f.imploded_ = storage == kFlagImploded;
    } else if (f.file_size_ > f.room_) {
        return fail(mpq_error_kind(MpqErrorCode::Corrupt),
                    "corrupt archive: {}: stored size ({}) larger than the archive", path,
                    f.file_size_);
    }
    f.handle_ = std::make_unique<detail::OsFile>(std::move(handle));
    return f;
}

Result<MpqFile> mpq_open_file(const MpqArchive& archive, std::string_view path) {
    return detail::open_entry(archive, mpq_lookup(archive, path), path);
}

Result<std::vector<uint8_t>> mpq_read_file(const MpqArchive& archive, std::string_view path) {
    return detail::read_entry(archive, mpq_lookup(archive, path), path);
}

Result<std::vector<uint8_t>> detail::read_entry(const MpqArchive& archive,
                                                const MpqBlockEntry* entry, std::string_view path) {
    auto file = KORVATH_TRY(open_entry(archive, entry, path));
    const auto& handle = MpqFileAccess::handle(file);
    std::vector<uint8_t> out;
    if (!MpqFileAccess::sectored(file)) {
        out.resize(file.size());
        KORVATH_TRY(handle.read_exact(MpqFileAccess::source(file).data_position, out));
        return out;
    }
    detail::SectorSource src = MpqFileAccess::source(file);
    const uint64_t sectors = detail::sector_count(src.file_size, src.sector_size);
    out.reserve(std::min(src.file_size, src.room));

    // One read for the whole stored span when it is plausible for the file's size; sectors
    // outside it (or a span that is not) are read one by one.
    std::vector<uint8_t> span_bytes;
    if (sectors > 0 && src.offsets.size() == sectors + 1) {
        uint64_t lo = src.offsets[0], hi = src.offsets[0];
        for (uint32_t o : src.offsets) {
            lo = std::min<uint64_t>(lo, o);
            hi = std::max<uint64_t>(hi, o);
        }
        const uint64_t limit = src.file_size + sectors * 16 + 4096;
        if (hi - lo <= limit && src.data_position + hi <= handle.length()) {
            span_bytes.resize(hi - lo);
            if (handle.read_exact(src.data_position + lo, span_bytes)) {
                src.prefetch = span_bytes;
                src.prefetch_start = lo;
            }
        }
    }
    std::vector<uint8_t> scratch;
    for (uint64_t i = 0; i < sectors; ++i) KORVATH_TRY(detail::read_sector(src, i, out, scratch));
    return out;
}

Result<size_t> mpq_file_read(MpqFile& file, std::span<uint8_t> buffer) {
    if (buffer.empty() || file.position_ >= file.file_size_) return size_t{0};
    const uint64_t left = file.file_size_ - file.position_;
    if (!file.sector_offsets_) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(left, buffer.size()));
        KORVATH_TRY(file.handle_->read_exact(file.data_position_ + file.position_, buffer.first(n)));
        file.position_ += n;
        return n;
    }
    const uint64_t index = file.position_ / file.sector_size_;
    if (file.cached_index_ != index) {
        std::vector<uint8_t> decoded, scratch;
        KORVATH_TRY(detail::read_sector(MpqFileAccess::source(file), index, decoded, scratch));
        file.cached_ = std::move(decoded);
        file.cached_index_ = index;
    }
    const uint64_t within = file.position_ - index * file.sector_size_;
    if (within >= file.cached_.size()) return size_t{0};
    const size_t n = static_cast<size_t>(std::min<uint64_t>(file.cached_.size() - within, buffer.size()));
    std::copy_n(file.cached_.begin() + static_cast<ptrdiff_t>(within), n, buffer.begin());
    file.position_ += n;
    return n;
}

Result<uint64_t> mpq_file_seek(MpqFile& file, MpqSeekFrom from, int64_t offset) {
    __int128 base = 0;
    switch (from) {
        case MpqSeekFrom::Start: base = 0; break;
        case MpqSeekFrom::End: base = file.size(); break;
        case MpqSeekFrom::Current: base = file.position(); break;
    }
    const __int128 target = base + offset;
    if (target < 0 || target > static_cast<__int128>(std::numeric_limits<uint64_t>::max()))
        return fail(kMpqSeekError, "{}: seek before the start", file.name());
    return MpqFileAccess::set_position(file, static_cast<uint64_t>(target));
}

}  // namespace korvath::mpq
