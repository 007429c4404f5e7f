#pragma once
// A realm server of our own for the logon tests: the SRP6 server half from the library, the
// replies from the test-support builders, one thread per connection, over loopback TCP or the
// in-process link.

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "korvath/protocol/auth/logon.hpp"
#include "korvath/srp/srp6.hpp"
#include "korvath/testing/protocol/realm_replies.hpp"
#include "loopback_listener.hpp"

namespace korvath::protocol::testing {

using korvath::testing::protocol::ChallengeReply;
using korvath::testing::protocol::RealmRow;

struct RealmScript {
    std::string account = "PLAYER";
    std::string password = "SECRET";
    uint8_t challenge_result = 0;
    uint8_t proof_result = 0;
    int zero_top_byte_dials = 0;  // the first dials get a B whose top byte is 0
    // Replaces the honest challenge reply; the server then closes the link.
    std::function<std::vector<uint8_t>(ChallengeReply)> challenge_reply;
    std::vector<RealmRow> realms = {{1, 0, "Mirewood", "127.0.0.1:8085", 1.0f, 2, 1, 7}};
};

struct RealmLog {
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> challenges;  // each challenge message as received
    std::optional<srp::SessionKey> session_key;
    int list_requests = 0;
};

class TestRealmServer {
public:
    enum class Over { Tcp, Pipe };
    static constexpr std::string_view LOCAL_NAME = "realm.test";

    TestRealmServer(Over over, RealmScript script) : script_(std::move(script)) {
        auto [salt, verifier] =
            srp::srp6_make_verifier(srp::normalized_string_new(script_.account).value(),
                                    srp::normalized_string_new(script_.password).value());
        salt_ = salt;
        verifier_ = verifier;
        if (over == Over::Tcp) {
            listener_.emplace();
            acceptor_ = std::thread([this] {
                while (auto c = listener_->accept()) spawn(std::move(*c));
            });
            host_ = fmt::format("127.0.0.1:{}", listener_->port);
        } else {
            auto registration = register_local_host(LOCAL_NAME, [this](uint16_t) {
                auto [a, b] = local_pipe_new();
                spawn(Connection::local({b, a}));
                return LocalLink{a, b};
            });
            if (registration) registration_.emplace(std::move(*registration));
            host_ = std::string(LOCAL_NAME);
        }
    }
    ~TestRealmServer() {
        if (listener_) {
            listener_->stop();
            acceptor_.join();
        }
        std::lock_guard lock(threads_mutex_);
        for (auto& t : threads_) t.join();
    }

    const std::string& host() const { return host_; }
    RealmLog& log() { return log_; }

private:
    void spawn(Connection c) {
        std::lock_guard lock(threads_mutex_);
        threads_.emplace_back([this, c = std::move(c)]() mutable { serve(c); });
    }

    static bool read(Connection& c, std::span<uint8_t> out) { return connection_read_exact(c, out).has_value(); }
    static void drain(Connection& c) {
        std::array<uint8_t, 1> b{};
        while (read(c, b)) {
        }
    }

    void serve(Connection& c) {
        std::array<uint8_t, 4> head{};
        if (!read(c, head)) return;
        std::vector<uint8_t> body(static_cast<size_t>(head[2] | head[3] << 8));
        if (!read(c, body)) return;
        int dial;
        {
            std::lock_guard lock(log_.mutex);
            dial = static_cast<int>(log_.challenges.size());
            std::vector<uint8_t> whole(head.begin(), head.end());
            whole.insert(whole.end(), body.begin(), body.end());
            log_.challenges.push_back(std::move(whole));
        }
        srp::Srp6ServerChallenge challenge;
        const auto account = srp::normalized_string_new(script_.account).value();
        do challenge = srp::srp6_server_challenge_for(account, {salt_, verifier_}, true);
        while ((challenge.server_public_key[31] == 0) != (dial < script_.zero_top_byte_dials));
        ChallengeReply reply;
        reply.result = script_.challenge_result;
        reply.server_public_key = challenge.server_public_key;
        reply.modulus.assign(srp::LARGE_SAFE_PRIME.begin(), srp::LARGE_SAFE_PRIME.end());
        reply.salt = salt_;
        if (script_.challenge_reply) {
            (void)connection_write_all(c, script_.challenge_reply(reply));
            return;  // and close
        }
        (void)connection_write_all(c, korvath::testing::protocol::challenge_reply_bytes(reply));
        if (reply.result == LOGON_RESULT_NO_PROOF) return serve_lists(c);
        if (reply.result != 0) return drain(c);

        std::array<uint8_t, LOGON_PROOF_SIZE> proof{};
        if (!read(c, proof)) return;
        srp::Bytes32 a{};
        srp::Digest m1{};
        std::copy_n(proof.begin() + 1, 32, a.begin());
        std::copy_n(proof.begin() + 33, 20, m1.begin());
        srp::Digest m2{};
        if (auto logon = srp::srp6_server_verify(challenge, a, m1)) {
            m2 = logon->server_proof;
            std::lock_guard lock(log_.mutex);
            log_.session_key = logon->session_key;
        }  // a wrong password still gets result 0, with a proof the client cannot match
        (void)connection_write_all(c, korvath::testing::protocol::proof_reply_bytes(script_.proof_result, m2));
        if (script_.proof_result != 0 && script_.proof_result != LOGON_RESULT_NO_PROOF) return drain(c);
        serve_lists(c);
    }

    void serve_lists(Connection& c) {
        std::array<uint8_t, 5> request{};
        while (read(c, request)) {
            {
                std::lock_guard lock(log_.mutex);
                ++log_.list_requests;
            }
            (void)connection_write_all(c, korvath::testing::protocol::realm_list_reply_bytes(script_.realms));
        }
    }

    RealmScript script_;
    srp::Bytes32 salt_{}, verifier_{};
    RealmLog log_;
    std::string host_;
    std::optional<Listener> listener_;
    std::thread acceptor_;
    std::optional<LocalHostRegistration> registration_;
    std::mutex threads_mutex_;
    std::vector<std::thread> threads_;
};

}  // namespace korvath::protocol::testing
