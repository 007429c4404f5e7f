// Connection operations over both kinds: TCP sockets and in-process links.

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

#include "korvath/protocol/transport.hpp"

namespace korvath::protocol {

Connection Connection::tcp(int fd) {
    Connection c;
    c.fd_ = fd;
    return c;
}

Connection Connection::local(LocalLink link) {
    Connection c;
    c.link_ = std::move(link);
    if (c.link_.tx) c.link_.tx->writers.fetch_add(1);
    return c;
}

Connection::Connection(Connection&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)),
      link_(std::move(o.link_)),
      send_failure_(std::move(o.send_failure_)),
      outgoing_observer_(std::exchange(o.outgoing_observer_, {})) {
    o.link_ = {};
}

Connection& Connection::operator=(Connection&& o) noexcept {
    if (this != &o) {
        release();
        fd_ = std::exchange(o.fd_, -1);
        link_ = std::exchange(o.link_, {});
        send_failure_ = std::move(o.send_failure_);
        outgoing_observer_ = std::exchange(o.outgoing_observer_, {});
    }
    return *this;
}

Connection::~Connection() { release(); }

void Connection::release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (link_.tx) {
        // The last connection writing into the queue: let the peer see the close. (Both halves
        // of a split write into it; the peer only reads from it.)
        if (link_.tx->writers.fetch_sub(1) == 1) pipe_close(*link_.tx);
        link_ = {};
    }
}

Result<void> connection_write_all(Connection& c, std::span<const uint8_t> bytes) {
    if (c.is_local()) {
        auto& tx = *c.link().tx;
        {
            std::lock_guard lock(tx.mutex);
            if (tx.closed)
                return fail(io_error(IoErrorKind::BrokenPipe, "local server closed the connection"));
        }
        pipe_push(tx, bytes);
        return {};
    }
    while (!bytes.empty()) {
        ssize_t n = ::send(c.fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(os_error(errno));
        }
        if (n == 0) return fail(io_error(IoErrorKind::WriteZero, "failed to write whole buffer"));
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
    return {};
}

Result<size_t> connection_write(Connection& c, std::span<const uint8_t> bytes) {
    if (c.is_local()) {
        KORVATH_TRY(connection_write_all(c, bytes));
        return bytes.size();
    }
    for (;;) {
        ssize_t n = ::send(c.fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n >= 0) return static_cast<size_t>(n);
        if (errno != EINTR) return fail(os_error(errno));
    }
}

Result<void> connection_read_exact(Connection& c, std::span<uint8_t> buffer) {
    if (c.is_local()) {
        auto& rx = *c.link().rx;
        std::unique_lock lock(rx.mutex);
        for (;;) {
            if (rx.unread() >= buffer.size()) {
                rx.take(buffer);
                return {};
            }
            if (rx.closed)
                return fail(io_error(IoErrorKind::UnexpectedEof, "local server closed the connection"));
            rx.waker.wait(lock);
        }
    }
    size_t got = 0;
    while (got < buffer.size()) {
        ssize_t n = ::recv(c.fd(), buffer.data() + got, buffer.size() - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return fail(io_error(IoErrorKind::TimedOut,
                                     fmt::format("{}", os_error(errno))));
            return fail(os_error(errno));
        }
        if (n == 0) return fail(io_error(IoErrorKind::UnexpectedEof, "failed to fill whole buffer"));
        got += static_cast<size_t>(n);
    }
    return {};
}

Result<Readiness> connection_poll_readable(Connection& c) {
    if (c.is_local()) {
        auto& rx = *c.link().rx;
        std::lock_guard lock(rx.mutex);
        if (rx.unread() > 0) return Readiness::Ready;
        return rx.closed ? Readiness::Closed : Readiness::Nothing;
    }
    uint8_t byte;
    ssize_t n = ::recv(c.fd(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 1) return Readiness::Ready;
    if (n == 0) return Readiness::Closed;
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return Readiness::Nothing;
    return fail(os_error(errno));
}

Result<void> connection_set_nodelay(Connection& c, bool on) {
    if (!c.is_tcp()) return {};
    int v = on ? 1 : 0;
    if (::setsockopt(c.fd(), IPPROTO_TCP, TCP_NODELAY, &v, sizeof v) != 0) return fail(os_error(errno));
    return {};
}

Result<void> connection_set_read_timeout(Connection& c,
                                         std::optional<std::chrono::nanoseconds> timeout) {
    if (!c.is_tcp()) return {};
    timeval tv{};
    if (timeout) {
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(*timeout).count();
        // A positive timeout below one microsecond would read back as "no timeout".
        if (us == 0 && timeout->count() > 0) us = 1;
        tv.tv_sec = static_cast<time_t>(us / 1000000);
        tv.tv_usec = static_cast<suseconds_t>(us % 1000000);
    }
    if (::setsockopt(c.fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) return fail(os_error(errno));
    return {};
}

Result<std::optional<std::chrono::nanoseconds>> connection_read_timeout(const Connection& c) {
    if (!c.is_tcp()) return std::optional<std::chrono::nanoseconds>{};
    timeval tv{};
    socklen_t len = sizeof tv;
    if (::getsockopt(c.fd(), SOL_SOCKET, SO_RCVTIMEO, &tv, &len) != 0) return fail(os_error(errno));
    if (tv.tv_sec == 0 && tv.tv_usec == 0) return std::optional<std::chrono::nanoseconds>{};
    return std::optional<std::chrono::nanoseconds>{std::chrono::seconds(tv.tv_sec) +
                                                   std::chrono::microseconds(tv.tv_usec)};
}

std::pair<Connection, Connection> connection_split_raw(Connection&& c, int dup_fd) {
    if (c.is_tcp()) return {Connection::tcp(dup_fd), std::move(c)};
    LocalLink copy = c.link_;
    return {Connection::local(std::move(copy)), std::move(c)};
}

Result<std::pair<Connection, Connection>> connection_split(Connection c) {
    int dup_fd = -1;
    if (c.is_tcp()) {
        dup_fd = ::fcntl(c.fd(), F_DUPFD_CLOEXEC, 0);
        if (dup_fd < 0) return fail(os_error(errno));
    }
    return connection_split_raw(std::move(c), dup_fd);
}

Connection connection_rejoin(Connection read_half, Connection write_half) {
    { Connection drop = std::move(read_half); }
    return write_half;
}

}  // namespace korvath::protocol
