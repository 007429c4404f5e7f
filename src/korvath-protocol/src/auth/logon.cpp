#include "korvath/protocol/auth/logon.hpp"

#include "korvath/protocol/auth/logon_messages.hpp"
#include "korvath/srp/normalized_string.hpp"
#include "transport/tcp_dial.hpp"

namespace korvath::protocol {
namespace {

constexpr ErrorKind kLogonError{"LogonError", 0};

// The realm link for one dial: the built-in server's pipe, or TCP to the host's first IPv4
// address with the logon's read time-out.
Result<Connection> logon_dial(const std::string& host, uint16_t port, std::chrono::milliseconds read_timeout) {
    if (auto local = connect_local_host(host, port)) return std::move(*local);
    auto address = resolve_ipv4(host);
    if (!address)
        return fail(dial_failure(host, port, true).context(fmt::format("resolving {}: {}", host, address.error())));
    if (!*address) return fail(dial_failure(host, port, true));
    auto link = connect_ipv4(**address, port, CONNECT_TIMEOUT);
    if (!link)
        return fail(dial_failure(host, port, false).context(fmt::format("connecting: {}", link.error().message())));
    if (auto t = connection_set_read_timeout(*link, read_timeout); !t)
        return fail(std::move(t.error()).context("connecting"));
    return link;
}

struct Challenged {
    Connection link;
    std::optional<ServerChallenge> challenge;  // none: the built-in server skips the proof
};

// Dials until a challenge's B has a non-zero top byte, at most MAX_CHALLENGE_DIALS times.
Result<Challenged> logon_challenge(const LogonRequest& request, const std::string& host, uint16_t port,
                                   const srp::NormalizedString& account) {
    std::optional<Challenged> current;
    for (int dial = 0; dial < MAX_CHALLENGE_DIALS; ++dial) {
        auto link = KORVATH_TRY(logon_dial(host, port, request.read_timeout));
        KORVATH_TRY_CTX(connection_write_all(link, logon_challenge_write(account.str(), request.locale)),
                        "sending logon challenge");
        auto challenge =
            KORVATH_TRY_CTX(logon_challenge_reply_read(link, link.is_local()), "reading logon challenge reply");
        if (!challenge) return Challenged{std::move(link), std::nullopt};
        if (auto b = srp::srp6_check_public_key(challenge->server_public_key); !b)
            return fail(kLogonError, "invalid server public key: {}", b.error().message());
        bool top_byte_set = challenge->server_public_key[31] != 0;
        current.reset();  // closes the link of the previous dial
        current.emplace(Challenged{std::move(link), challenge});
        if (top_byte_set) break;
    }
    return std::move(*current);
}

}  // namespace

Result<LogonOutcome> realm_logon(const LogonRequest& request) {
    auto [host, port] = parse_host_port(request.host, DEFAULT_REALM_PORT);
    auto account = srp::normalized_string_new(request.account);
    if (!account) return fail(kLogonError, "invalid username: {}", account.error().message());
    auto password = srp::normalized_string_new(request.password);
    if (!password) return fail(kLogonError, "invalid password: {}", password.error().message());

    auto [link, challenge] = KORVATH_TRY(logon_challenge(request, host, port, *account));
    SessionKey key{};
    if (challenge) {
        auto proof = srp::srp6_client_proof(*account, *password, challenge->generator, challenge->modulus,
                                            challenge->server_public_key, challenge->salt);
        KORVATH_TRY_CTX(connection_write_all(link, logon_proof_write(proof.client_public_key, proof.client_proof)),
                        "sending logon proof");
        auto m2 = KORVATH_TRY_CTX(logon_proof_reply_read(link, link.is_local()), "reading logon proof reply");
        key = srp::srp6_session_key(proof);
        if (m2) {
            auto verified = srp::srp6_verify_server_proof(proof, *m2);
            if (!verified)
                return fail(kLogonError, "server proof mismatch (wrong password?): {}", verified.error().message());
        }
    }
    auto list = KORVATH_TRY(realm_list_request(std::move(link)));
    return LogonOutcome{std::move(list.link), std::move(list.realms), key};
}

}  // namespace korvath::protocol
