#include <cstring>

#include "korvath/protocol/transport.hpp"

namespace korvath::protocol {

std::pair<PipeRef, PipeRef> local_pipe_new() {
    return {std::make_shared<PipeQueue>(), std::make_shared<PipeQueue>()};
}

void PipeQueue::take(std::span<uint8_t> out) {
    if (!out.empty()) std::memcpy(out.data(), bytes.data() + head, out.size());
    head += out.size();
    if (head == bytes.size()) {
        bytes.clear();
        head = 0;
    }
}

void pipe_push(PipeQueue& q, std::span<const uint8_t> bytes) {
    std::lock_guard lock(q.mutex);
    if (q.closed) return;
    if (q.head > q.unread()) {
        q.bytes.erase(q.bytes.begin(), q.bytes.begin() + static_cast<std::ptrdiff_t>(q.head));
        q.head = 0;
    }
    q.bytes.insert(q.bytes.end(), bytes.begin(), bytes.end());
    q.waker.notify_all();
}

void pipe_close(PipeQueue& q) {
    std::lock_guard lock(q.mutex);
    q.closed = true;
    q.waker.notify_all();
}

std::vector<uint8_t> pipe_take_all(PipeQueue& q) {
    std::lock_guard lock(q.mutex);
    std::vector<uint8_t> out(q.bytes.begin() + static_cast<std::ptrdiff_t>(q.head), q.bytes.end());
    q.bytes.clear();
    q.head = 0;
    return out;
}

bool pipe_is_empty(PipeQueue& q) {
    std::lock_guard lock(q.mutex);
    return q.unread() == 0;
}

bool pipe_is_closed(PipeQueue& q) {
    std::lock_guard lock(q.mutex);
    return q.closed;
}

}  // namespace korvath::protocol
