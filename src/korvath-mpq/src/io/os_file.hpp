#pragma once
// A read-only file handle with positioned reads; the reader's only contact with the OS.

#include <cstdint>
#include <filesystem>
#include <span>

#include "korvath/core/error.hpp"

namespace korvath::mpq::detail {

class OsFile {
public:
    static Result<OsFile> open(const std::filesystem::path& path);
    OsFile(OsFile&& other) noexcept : fd_(other.fd_), length_(other.length_) { other.fd_ = -1; }
    OsFile& operator=(OsFile&& other) noexcept;
    OsFile(const OsFile&) = delete;
    OsFile& operator=(const OsFile&) = delete;
    ~OsFile();

    uint64_t length() const { return length_; }
    // Fills `out` from `offset`; a short read is an Io error ("unexpected end of file").
    Result<void> read_exact(uint64_t offset, std::span<uint8_t> out) const;

private:
    OsFile(int fd, uint64_t length) : fd_(fd), length_(length) {}
    int fd_ = -1;
    uint64_t length_ = 0;
};

// An "io: {}" MpqError carrying the OS error's text.
Error io_error(int errnum);
Error io_error_text(std::string_view text);

}  // namespace korvath::mpq::detail
