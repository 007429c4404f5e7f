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

ReadTrace& trace() {
    static ReadTrace* t = [] {
        auto* r = new ReadTrace;  // process-wide, lives until exit
        if (const char* path = std::getenv("ZAT_READ_TRACE"); path && *path)
            r->fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        return r;
    }();
    return *t;
}

}  // namespace

void read_trace_record(std::string_view name) {
    auto& t = trace();
    if (t.fd < 0) return;
    std::string line(name);
    line.push_back('\n');
    std::lock_guard lock(t.mutex);
    (void)!::write(t.fd, line.data(), line.size());  // a failed write is ignored
}

}  // namespace korvath::formats::detail
