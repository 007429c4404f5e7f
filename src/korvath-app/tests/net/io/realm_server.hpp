#pragma once
// A realm server of our own on the in-process link: the SRP6 server half, then the realm list
// for every request; the session key of the last logon is kept for the world server.

#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "korvath/protocol/auth/logon.hpp"
#include "korvath/protocol/auth/logon_messages.hpp"
#include "korvath/protocol/transport.hpp"
#include "korvath/srp/srp6.hpp"
#include "net/io/served_links.hpp"
#include "korvath/testing/protocol/realm_replies.hpp"

namespace korvath::app::net::io::testing {

class TestRealmServer {
public:
    static constexpr std::string_view ACCOUNT = "PLAYER";
    static constexpr std::string_view PASSWORD = "SECRET";

    explicit TestRealmServer(std::vector<korvath::testing::protocol::RealmRow> realms) : realms_(std::move(realms)) {
        auto [salt, verifier] = srp::srp6_make_verifier(srp::normalized_string_new(ACCOUNT).value(),
                                                        srp::normalized_string_new(PASSWORD).value());
        salt_ = salt;
        verifier_ = verifier;
    }
    // A new connection, served on a thread of its own.
    protocol::LocalLink dial() {
        return links_.dial([this](protocol::Connection& c) { serve(c); });
    }
    std::array<uint8_t, 40> session_key() {
        std::lock_guard lock(mutex_);
        std::array<uint8_t, 40> key{};
        if (session_key_) std::copy(session_key_->begin(), session_key_->end(), key.begin());
        return key;
    }

private:
    static bool read(protocol::Connection& c, std::span<uint8_t> out) {
        return protocol::connection_read_exact(c, out).has_value();
    }

    void serve(protocol::Connection& c) {
        std::array<uint8_t, 4> head{};
        if (!read(c, head)) return;
        std::vector<uint8_t> body(static_cast<size_t>(head[2] | head[3] << 8));
        if (!read(c, body)) return;
        auto challenge =
            srp::srp6_server_challenge_for(srp::normalized_string_new(ACCOUNT).value(), {salt_, verifier_}, true);
        korvath::testing::protocol::ChallengeReply reply;
        reply.server_public_key = challenge.server_public_key;
        reply.modulus.assign(srp::LARGE_SAFE_PRIME.begin(), srp::LARGE_SAFE_PRIME.end());
        reply.salt = salt_;
        (void)protocol::connection_write_all(c, korvath::testing::protocol::challenge_reply_bytes(reply));
        std::array<uint8_t, protocol::LOGON_PROOF_SIZE> proof{};
        if (!read(c, proof)) return;
        srp::Bytes32 a{};
        srp::Digest m1{};
        std::copy_n(proof.begin() + 1, 32, a.begin());
        std::copy_n(proof.begin() + 33, 20, m1.begin());
        srp::Digest m2{};
        if (auto logon = srp::srp6_server_verify(challenge, a, m1)) {
            m2 = logon->server_proof;
            std::lock_guard lock(mutex_);
            session_key_ = logon->session_key;
        }
        (void)protocol::connection_write_all(c, korvath::testing::protocol::proof_reply_bytes(0, m2));
        std::array<uint8_t, 5> request{};
        while (read(c, request))
            (void)protocol::connection_write_all(c, korvath::testing::protocol::realm_list_reply_bytes(realms_));
    }

    std::vector<korvath::testing::protocol::RealmRow> realms_;
    srp::Bytes32 salt_{}, verifier_{};
    std::mutex mutex_;
    std::optional<srp::SessionKey> session_key_;
    ServedLinks links_;  // last: its threads end before the rest goes
};

}  // namespace korvath::app::net::io::testing
