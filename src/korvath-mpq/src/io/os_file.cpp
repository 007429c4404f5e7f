#include "io/os_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "korvath/mpq/error.hpp"

namespace korvath::mpq::detail {

Error io_error_text(std::string_view text) {
    return Error::make(mpq_error_kind(MpqErrorCode::Io), "io: {}", text);
}

Error io_error(int errnum) { return io_error_text(std::strerror(errnum)); }

Result<OsFile> OsFile::open(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::unexpected(io_error(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return std::unexpected(io_error(err));
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return std::unexpected(io_error(EISDIR));
    }
    return OsFile(fd, static_cast<uint64_t>(st.st_size));
}

OsFile& OsFile::operator=(OsFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        length_ = other.length_;
        other.fd_ = -1;
    }
    return *this;
}

OsFile::~OsFile() {
    if (fd_ >= 0) ::close(fd_);
}

Result<void> OsFile::read_exact(uint64_t offset, std::span<uint8_t> out) const {
    size_t done = 0;
    while (done < out.size()) {
        if (offset + done > static_cast<uint64_t>(INT64_MAX))
            return std::unexpected(io_error_text("unexpected end of file"));
        ssize_t n = ::pread(fd_, out.data() + done, out.size() - done,
                            static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(io_error(errno));
        }
        if (n == 0) return std::unexpected(io_error_text("unexpected end of file"));
        done += static_cast<size_t>(n);
    }
    return {};
}

}  // namespace korvath::mpq::detail
