#pragma once
// One file of an archive opened as a seekable stream (the sound decoders read through it).
// It owns its own handle on the archive file; one reader at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/mpq/archive.hpp"

namespace korvath::mpq {

namespace detail {
class OsFile;
}

class MpqFile {
public:
    MpqFile(MpqFile&&) noexcept;
    MpqFile& operator=(MpqFile&&) noexcept;
    ~MpqFile();

    const std::string& name() const { return name_; }
    uint64_t size() const { return file_size_; }
    uint64_t position() const { return position_; }

private:
    friend Result<size_t> mpq_file_read(MpqFile&, std::span<uint8_t>);
    friend struct MpqFileAccess;
    MpqFile();

    std::string name_;
    std::optional<std::vector<uint32_t>> sector_offsets_;
    std::optional<uint64_t> cached_index_;
    std::vector<uint8_t> cached_;
    uint64_t data_position_ = 0;
    uint64_t file_size_ = 0;
    uint64_t sector_size_ = 0;
    uint64_t room_ = 0;
    uint64_t position_ = 0;
    bool imploded_ = false;
    std::unique_ptr<detail::OsFile> handle_;
};

enum class MpqSeekFrom { Start, End, Current };

Result<MpqFile> mpq_open_file(const MpqArchive& archive, std::string_view path);

// Copies from the read position into `buffer`; 0 at or past the end. A failure leaves the read
// position and the cached sector as they were.
Result<size_t> mpq_file_read(MpqFile& file, std::span<uint8_t> buffer);

// From the start `offset` is taken as unsigned; from the end or the current position it is
// signed. A position below 0 fails with "{}: seek before the start" and changes nothing.
Result<uint64_t> mpq_file_seek(MpqFile& file, MpqSeekFrom from, int64_t offset);

}  // namespace korvath::mpq
