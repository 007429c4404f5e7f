#include "game_data/read_trace.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>

namespace korvath::formats::detail {

namespace {

struct ReadTrace {
    std::mutex mutex;
    int fd = -1;  // off when negative; decided once
};

int open_trace(const char* path) {
    if (!path || !*path) return -1;
    return ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

ReadTrace& trace() {
    static ReadTrace* t = [] {
        auto* r = new ReadTrace;  // process-wide, lives until exit
        r->fd = open_trace(std::getenv("ZAT_READ_TRACE"));
        return r;
    }();
    return *t;
}

}  // namespace

void read_trace_record(std::string_view name) {
    auto& t = trace();
    std::string line(name);
    line.push_back('\n');
    std::lock_guard lock(t.mutex);
    if (t.fd < 0) return;
    (void)!::write(t.fd, line.data(), line.size());  // a failed write is ignored
}

ScopedReadTrace::ScopedReadTrace(const std::filesystem::path& path) {
    const int fd = open_trace(path.c_str());
    auto& t = trace();
    std::lock_guard lock(t.mutex);
    saved_fd_ = t.fd;
    t.fd = fd;
}

ScopedReadTrace::~ScopedReadTrace() {
    auto& t = trace();
    std::lock_guard lock(t.mutex);
    if (t.fd >= 0) ::close(t.fd);
    t.fd = saved_fd_;
}

}  // namespace korvath::formats::detail
