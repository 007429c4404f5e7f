#pragma once
// The server side of the test's in-process links: one thread per link, joined at the end.

#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "korvath/protocol/transport.hpp"

namespace korvath::app::net::io::testing {

class ServedLinks {
public:
    ServedLinks() = default;
    ServedLinks(const ServedLinks&) = delete;
    ServedLinks& operator=(const ServedLinks&) = delete;
    ~ServedLinks() {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            threads.swap(threads_);
        }
        for (auto& t : threads) t.join();
    }

    // A new link whose server side `serve` runs on a thread of its own. Both directions are
    // closed when it returns, whatever halves the client has split its side into.
    template <typename Serve>
    protocol::LocalLink dial(Serve serve) {
        auto [a, b] = protocol::local_pipe_new();
        std::lock_guard lock(mutex_);
        // The thread holds the pipes only through its connection, so the client's close is seen.
        std::weak_ptr<protocol::PipeQueue> to_client = a, from_client = b;
        threads_.emplace_back([serve, to_client, from_client, c = protocol::Connection::local({b, a})]() mutable {
            serve(c);
            for (const auto& pipe : {to_client.lock(), from_client.lock()})
                if (pipe) protocol::pipe_close(*pipe);
        });
        return protocol::LocalLink{a, b};
    }

private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

}  // namespace korvath::app::net::io::testing
