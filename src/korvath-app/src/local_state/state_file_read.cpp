#include "local_state/state_file_read.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace korvath::app::local_state {

std::expected<std::optional<std::string>, std::string> read_state_file(
    const std::filesystem::path& path, size_t max_bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        return std::unexpected(std::string(std::strerror(errno)));
    }
    std::string text;
    std::string error;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            break;
        }
        if (n == 0) break;
        if (text.size() + static_cast<size_t>(n) > max_bytes) {
            error = fmt::format("larger than {} bytes", max_bytes);
            break;
        }
        text.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!error.empty()) return std::unexpected(std::move(error));
    return text;
}

}  // namespace korvath::app::local_state
