#include "local_state/atomic_write.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace korvath::app::local_state {

namespace fs = std::filesystem;

namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return {};
}

}  // namespace

fs::path atomic_temp_path(const fs::path& target) {
    fs::path temp = target;
    temp.replace_extension("tmp");
    return temp;
}

std::error_code write_file_atomic(const fs::path& target, std::string_view bytes) {
    std::error_code ec;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) return ec;
    }
    const fs::path temp = atomic_temp_path(target);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return last_error();
    ec = write_all(fd, bytes);
    if (!ec && ::fsync(fd) != 0) ec = last_error();
    if (::close(fd) != 0 && !ec) ec = last_error();
    if (ec) return ec;
    if (std::rename(temp.c_str(), target.c_str()) != 0) return last_error();
    return {};
}

std::error_code remove_file_if_present(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return last_error();
    return {};
}

}  // namespace korvath::app::local_state
