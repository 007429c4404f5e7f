#pragma once
// The connection under the realm logon and the world session: a TCP socket or an in-process
// link to the built-in server, with the host table through which that server is dialled.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "korvath/core/error.hpp"

namespace korvath::protocol {

// Transport failures: kind "IoError" with one of these codes.
enum class IoErrorKind { Other = 0, UnexpectedEof, BrokenPipe, WriteZero, TimedOut, WouldBlock };
inline constexpr std::string_view IO_ERROR = "IoError";
Error io_error(IoErrorKind kind, std::string message);
// An error from an errno value, with the system's text and "(os error N)".
Error os_error(int err);

// One direction of an in-process link. Unread bytes run from `head` to the end of `bytes`;
// reads move `head`, and the consumed front is dropped once it is the larger part.
class PipeQueue {
public:
    std::mutex mutex;
    std::condition_variable waker;  // wakes a reader waiting for bytes or the close
    std::vector<uint8_t> bytes;
    size_t head = 0;
    bool closed = false;
    // Connections that write into this queue; the last one to go closes it for the reader.
    std::atomic<size_t> writers{0};

    size_t unread() const { return bytes.size() - head; }
    // Copies the first out.size() unread bytes out and consumes them; the caller has checked
    // that there are that many.
    void take(std::span<uint8_t> out);
};
using PipeRef = std::shared_ptr<PipeQueue>;

std::pair<PipeRef, PipeRef> local_pipe_new();
void pipe_push(PipeQueue& queue, std::span<const uint8_t> bytes);
void pipe_close(PipeQueue& queue);
std::vector<uint8_t> pipe_take_all(PipeQueue& queue);
bool pipe_is_empty(PipeQueue& queue);
bool pipe_is_closed(PipeQueue& queue);

// One end of an in-process link: the client's end is (rx A, tx B), the server's (rx B, tx A).
struct LocalLink {
    PipeRef rx;
    PipeRef tx;
};

enum class Readiness { Nothing, Ready, Closed };

// Watches each packet the framing layer has sent through one connection: the opcode and the
// body as written (passwords masked).
using OutgoingPacketObserver = std::function<void(uint32_t opcode, std::span<const uint8_t> body)>;

class Connection {
public:
    static Connection tcp(int fd);
    static Connection local(LocalLink link);

    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // Releasing a local end closes its tx when only this handle and the peer hold it;
    // releasing a TCP connection closes its descriptor.
    ~Connection();

    bool is_tcp() const { return fd_ >= 0; }
    bool is_local() const { return link_.tx != nullptr; }
    int fd() const { return fd_; }
    const LocalLink& link() const { return link_; }

    // After a failed packet send the connection's cipher is out of step with the server's;
    // the framing layer records the first failure here and refuses every later send.
    const std::optional<std::string>& send_failure() const { return send_failure_; }
    void mark_send_failed(std::string text) {
        if (!send_failure_) send_failure_ = std::move(text);
    }

    // The observer of this connection's sent packets; it goes with the connection through
    // moves, and with the write half through a split and a rejoin.
    const OutgoingPacketObserver& outgoing_observer() const { return outgoing_observer_; }
    void set_outgoing_observer(OutgoingPacketObserver observer) { outgoing_observer_ = std::move(observer); }

private:
    Connection() = default;
    void release();
    friend std::pair<Connection, Connection> connection_split_raw(Connection&&, int dup_fd);
    int fd_ = -1;
    LocalLink link_;
    std::optional<std::string> send_failure_;
    OutgoingPacketObserver outgoing_observer_;
};

Result<void> connection_write_all(Connection& c, std::span<const uint8_t> bytes);
Result<size_t> connection_write(Connection& c, std::span<const uint8_t> bytes);
Result<void> connection_read_exact(Connection& c, std::span<uint8_t> buffer);
Result<Readiness> connection_poll_readable(Connection& c);
Result<void> connection_set_nodelay(Connection& c, bool on);
Result<void> connection_set_read_timeout(Connection& c,
                                         std::optional<std::chrono::nanoseconds> timeout);
// The receive timeout as the socket holds it (none on a local link or when unset).
Result<std::optional<std::chrono::nanoseconds>> connection_read_timeout(const Connection& c);

// Read half first, write half second. A TCP read half gets a close-on-exec duplicate.
Result<std::pair<Connection, Connection>> connection_split(Connection c);
// The inverse of the split; the write half's connection stays.
Connection connection_rejoin(Connection read_half, Connection write_half);

// The host table: one process-wide registration of the built-in server. It lasts as long
// as the returned registration; while one lasts, another is refused (nullopt).
using LocalConnector = std::function<LocalLink(uint16_t port)>;
class LocalHostRegistration {
public:
    LocalHostRegistration(LocalHostRegistration&& other) noexcept : held_(std::exchange(other.held_, false)) {}
    LocalHostRegistration& operator=(LocalHostRegistration&&) = delete;
    ~LocalHostRegistration();

private:
    friend std::optional<LocalHostRegistration> register_local_host(std::string_view, LocalConnector);
    LocalHostRegistration() = default;
    bool held_ = true;
};
[[nodiscard]] std::optional<LocalHostRegistration> register_local_host(std::string_view name,
                                                                       LocalConnector connector);
bool is_local_host(std::string_view name);
std::optional<Connection> connect_local_host(std::string_view name, uint16_t port);

// Kind "ConnectError", code 1 when the name was not found ("cannot find a server called {}"),
// 0 when nothing answered ("nothing answered at {}"). The address is "host:port".
inline constexpr std::string_view CONNECT_ERROR = "ConnectError";
struct DialFailure {
    std::string address;
    bool unresolved = false;
    friend bool operator==(const DialFailure&, const DialFailure&) = default;
};
Error dial_failure(std::string_view host, uint16_t port, bool unresolved);
// The dial failure at the root of an error's chain, if that is what it is.
std::optional<DialFailure> dial_failure_of(const Error& error);

// Every TCP connect gives up after this long.
inline constexpr std::chrono::seconds CONNECT_TIMEOUT{10};
Result<Connection> connect_tcp(std::string_view host, uint16_t port);
// Dials an address text: the registered local host through its connector, else TCP.
Result<Connection> connection_dial(std::string_view address, uint16_t default_port);

std::pair<std::string, uint16_t> parse_host_port(std::string_view text, uint16_t default_port);

// The first IPv4 address of a resolver answer, in the resolver's order; IPv6 ones are skipped.
struct ResolvedAddress {
    int family = 0;
    std::array<uint8_t, 16> bytes{};  // IPv4 uses the first 4
};
std::optional<std::array<uint8_t, 4>> first_ipv4_address(std::span<const ResolvedAddress> addresses);

inline constexpr uint16_t DEFAULT_REALM_PORT = 3724;
inline constexpr uint16_t DEFAULT_WORLD_PORT = 8085;

}  // namespace korvath::protocol
