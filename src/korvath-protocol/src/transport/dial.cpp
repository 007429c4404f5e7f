// Addresses, the process-wide local host table and TCP dialling.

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

namespace {

// An interrupted connect goes on in the background; calling connect again would only report
// "already in progress", so wait for the socket to become writable and read the outcome.
bool connect_blocking(int fd, const sockaddr_in& addr) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) return true;
    if (errno != EINTR) return false;
    pollfd p{fd, POLLOUT, 0};
    int ready;
    do ready = ::poll(&p, 1, -1);
    while (ready < 0 && errno == EINTR);
    if (ready <= 0) return false;
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

}  // namespace

Result<Connection> connect_tcp(std::string_view host, uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    std::string host_text(host);
    if (::getaddrinfo(host_text.c_str(), nullptr, &hints, &list) != 0 || !list)
        return fail(connect_error(host, port, true));
    std::vector<ResolvedAddress> resolved;
    for (auto* a = list; a; a = a->ai_next) {
        ResolvedAddress r;
        r.family = a->ai_family;
        if (a->ai_family == AF_INET)
            std::memcpy(r.bytes.data(), &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr, 4);
        resolved.push_back(r);
    }
    ::freeaddrinfo(list);
    auto ipv4 = first_ipv4_address(resolved);
    if (!ipv4) return fail(connect_error(host, port, true));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    std::memcpy(&addr.sin_addr, ipv4->data(), 4);
    addr.sin_port = htons(port);
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(connect_error(host, port, false));
    if (!connect_blocking(fd, addr)) {
        ::close(fd);
        return fail(connect_error(host, port, false));
    }
    return Connection::tcp(fd);
}

Result<Connection> connection_dial(std::string_view address, uint16_t default_port) {
    auto [host, port] = parse_host_port(address, default_port);
    if (auto local = connect_local_host(host, port)) return std::move(*local);
    return connect_tcp(host, port);
}

}  // namespace korvath::protocol
