#include "korvath/formats/game_data/folders.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "korvath/dbc/utf8.hpp"

namespace korvath::formats {

namespace fs = std::filesystem;

std::vector<std::string> dir_list_names(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (dbc::utf8_valid(name)) names.push_back(std::move(name));
    }
    return names;
}

Result<std::vector<uint8_t>> fs_read_file(const fs::path& path) {
    auto os_error = [&](int err) {
        return fail(ErrorKind{"IoError", err}, "{}: {}", path.string(), std::strerror(err));
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return os_error(errno);
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return os_error(err);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

bool fs_is_dir(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

}  // namespace korvath::formats
