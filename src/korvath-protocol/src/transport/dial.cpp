// Addresses, the process-wide local host table and TCP dialling.

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <memory>
#include <mutex>

#include "korvath/protocol/transport.hpp"
#include "transport/tcp_dial.hpp"

namespace korvath::protocol {
namespace {

struct HostEntry {
    std::string name;
    LocalConnector connector;
};

std::mutex host_mutex;
std::shared_ptr<const HostEntry> host_entry;  // guarded by host_mutex

std::shared_ptr<const HostEntry> current_host() {
    std::lock_guard lock(host_mutex);
    return host_entry;
}

std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

bool names_host(const HostEntry* e, std::string_view name) {
    if (!e || e->name.size() != name.size()) return false;
    return ascii_lower(name) == e->name;
}

Error connect_error(std::string_view host, uint16_t port, bool not_found) {
    auto address = fmt::format("{}:{}", host, port);
    return not_found ? Error::make(ErrorKind{CONNECT_ERROR, 1}, "cannot find a server called {}", address)
                     : Error::make(ErrorKind{CONNECT_ERROR, 0}, "nothing answered at {}", address);
}

}  // namespace

std::optional<LocalHostRegistration> register_local_host(std::string_view name, LocalConnector connector) {
    std::lock_guard lock(host_mutex);
    if (host_entry) return std::nullopt;
    host_entry = std::make_shared<const HostEntry>(HostEntry{ascii_lower(name), std::move(connector)});
    return LocalHostRegistration{};
}

LocalHostRegistration::~LocalHostRegistration() {
    if (!held_) return;
    std::lock_guard lock(host_mutex);
    host_entry.reset();
}

bool is_local_host(std::string_view name) { return names_host(current_host().get(), name); }

std::optional<Connection> connect_local_host(std::string_view name, uint16_t port) {
    auto e = current_host();
    if (!names_host(e.get(), name)) return std::nullopt;
    return Connection::local(e->connector(port));
}

std::pair<std::string, uint16_t> parse_host_port(std::string_view text, uint16_t default_port) {
    auto whole = std::pair<std::string, uint16_t>{std::string(text), default_port};
    auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return whole;
    if (text.substr(0, colon).find(':') != std::string_view::npos) return whole;
    auto port = text.substr(colon + 1);
    if (port.empty() || port == "+" || port == "-") return whole;
    if (port.front() == '+') port.remove_prefix(1);
    if (port.empty()) return whole;
    uint32_t value = 0;
    for (char c : port) {
        if (c < '0' || c > '9') return whole;
        value = value * 10 + static_cast<uint32_t>(c - '0');
        if (value > 65535) return whole;
    }
    return {std::string(text.substr(0, colon)), static_cast<uint16_t>(value)};
}

std::optional<std::array<uint8_t, 4>> first_ipv4_address(std::span<const ResolvedAddress> addresses) {
    for (const auto& a : addresses)
        if (a.family == AF_INET) return std::array<uint8_t, 4>{a.bytes[0], a.bytes[1], a.bytes[2], a.bytes[3]};
    return std::nullopt;
}

std::optional<DialFailure> dial_failure_of(const Error& error) {
    if (!error.is(CONNECT_ERROR)) return std::nullopt;
    std::string_view text = error.root_message();
    for (std::string_view prefix : {"cannot find a server called ", "nothing answered at "})
        if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    return DialFailure{std::string(text), error.kind().code == 1};
}

Error dial_failure(std::string_view host, uint16_t port, bool unresolved) {
    return connect_error(host, port, unresolved);
}

std::expected<std::optional<std::array<uint8_t, 4>>, std::string> resolve_ipv4(std::string_view host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    std::string host_text(host);
    int rc = ::getaddrinfo(host_text.c_str(), nullptr, &hints, &list);
    if (rc != 0) return std::unexpected(std::string(rc == EAI_SYSTEM ? std::strerror(errno) : ::gai_strerror(rc)));
    std::vector<ResolvedAddress> resolved;
    for (auto* a = list; a; a = a->ai_next) {
        ResolvedAddress r;
        r.family = a->ai_family;
        if (a->ai_family == AF_INET)
            std::memcpy(r.bytes.data(), &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr, 4);
        resolved.push_back(r);
    }
    ::freeaddrinfo(list);
    return first_ipv4_address(resolved);
}

// The connect runs non-blocking under a poll, so that a peer that never answers costs at most
// `limit`; a timed-out attempt reports ETIMEDOUT.
Result<Connection> connect_ipv4(const std::array<uint8_t, 4>& address, uint16_t port,
                                std::chrono::milliseconds limit) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    std::memcpy(&addr.sin_addr, address.data(), 4);
    addr.sin_port = htons(port);
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return fail(os_error(errno));
    Connection c = Connection::tcp(fd);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno != EINPROGRESS && errno != EINTR) return fail(os_error(errno));
        auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return fail(os_error(ETIMEDOUT));
            pollfd p{fd, POLLOUT, 0};
            int ready = ::poll(&p, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) return fail(os_error(errno));
            if (ready == 0) return fail(os_error(ETIMEDOUT));
            break;
        }
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return fail(os_error(errno));
        if (error != 0) return fail(os_error(error));
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return fail(os_error(errno));
    return c;
}

Result<Connection> connect_tcp(std::string_view host, uint16_t port) {
    auto address = resolve_ipv4(host);
    if (!address || !*address) return fail(connect_error(host, port, true));
    auto c = connect_ipv4(**address, port, CONNECT_TIMEOUT);
    if (!c) return fail(connect_error(host, port, false));
    return c;
}

Result<Connection> connection_dial(std::string_view address, uint16_t default_port) {
    auto [host, port] = parse_host_port(address, default_port);
    if (auto local = connect_local_host(host, port)) return std::move(*local);
    return connect_tcp(host, port);
}

}  // namespace korvath::protocol
