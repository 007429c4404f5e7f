#include <cstring>

#include "korvath/protocol/transport.hpp"

namespace korvath::protocol {

Error io_error(IoErrorKind kind, std::string message) {
    return Error(std::move(message), ErrorKind{IO_ERROR, static_cast<int>(kind)});
}

Error os_error(int err) {
    IoErrorKind kind = IoErrorKind::Other;
    if (err == EAGAIN || err == EWOULDBLOCK) kind = IoErrorKind::WouldBlock;
    if (err == ETIMEDOUT) kind = IoErrorKind::TimedOut;
    if (err == EPIPE) kind = IoErrorKind::BrokenPipe;
    char buf[256];
    const char* text = strerror_r(err, buf, sizeof buf);
    return io_error(kind, fmt::format("{} (os error {})", text, err));
}

}  // namespace korvath::protocol
