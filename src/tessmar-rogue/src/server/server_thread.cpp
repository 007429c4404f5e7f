// The "rogue-server" thread: lock, tick, unlock, sleep 25 ms, until its handle is released.

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "server/rogue_server.hpp"
#include "server/server_tick.hpp"

namespace tessmar::rogue {

struct ServerThread::State {
    std::mutex sleep_lock;
    std::condition_variable_any wake;
    std::jthread thread;
};

namespace {

constexpr auto TICK_SLEEP = std::chrono::milliseconds(25);

void server_thread_main(std::stop_token stop, SharedServer server, ServerThreadOptions options,
                        std::mutex& sleep_lock, std::condition_variable_any& wake) {
    std::optional<korvath::srp::ScopedRandomSource> random;
    if (options.random) random.emplace(std::move(options.random));
    if (!options.clock) options.clock = [] { return std::chrono::steady_clock::now(); };
    const auto start = options.clock();
    while (!stop.stop_requested()) {
        std::optional<std::pair<server::GridJob, server::GridBuilder>> job;
        {
            std::lock_guard lock(server->lock);
            const std::chrono::duration<double> t = options.clock() - start;
            server::server_tick_guarded(server->server, t.count());
            job = server::grid_job_take(server->server);
        }
        // A zone's grid is built with the server unlocked, then swapped in.
        if (job) {
            auto grid = server::grid_job_build(job->first, job->second);
            std::lock_guard lock(server->lock);
            server::grid_job_install(server->server, job->first, std::move(grid));
            continue;
        }
        std::unique_lock lock(sleep_lock);
        wake.wait_for(lock, stop, TICK_SLEEP, [] { return false; });
    }
}

}  // namespace

ServerThread::ServerThread(SharedServer server, ServerThreadOptions options)
    : state_(std::make_unique<State>()) {
    state_->thread = std::jthread(server_thread_main, std::move(server), std::move(options),
                                 std::ref(state_->sleep_lock),
                                 std::ref(state_->wake));
    pthread_setname_np(state_->thread.native_handle(), "rogue-server");
}

ServerThread::ServerThread(ServerThread&&) noexcept = default;

ServerThread::~ServerThread() {
    if (!state_) return;
    state_->thread.request_stop();
    state_->thread.join();
}

ServerThread server_spawn_thread(SharedServer server, ServerThreadOptions options) {
    try {
        return ServerThread(std::move(server), std::move(options));
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "spawn the rogue server thread: %s\n", e.what());
        std::abort();
    }
}

}  // namespace tessmar::rogue
