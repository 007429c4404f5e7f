#pragma once
// Task pools: compute (frame work, the multi-threaded executor), async compute (work that
// may span frames) and I/O. spawn() returns a Task handle that is polled (is_finished),
// taken (take) and cancelled when dropped: a task not yet started never runs, and the result
// of a running one is discarded.

#include <atomic>
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvath::platform {

class TaskPool {
public:
    // A pool of `threads` workers (at least one) named after `name` in diagnostics.
    TaskPool(std::size_t threads, std::string name);
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    std::size_t thread_count() const { return workers_.size(); }
    const std::string& name() const { return name_; }
    // Runs a job on a worker; no handle.
    void execute(std::move_only_function<void()> job);

    template <typename F>
    auto spawn(F&& f);

private:
    void worker_loop();
    std::string name_;
    std::mutex mutex_;
    std::condition_variable cv_;
    // A ring of jobs: pushing and popping does not allocate once it has grown.
    std::vector<std::move_only_function<void()>> ring_;
    std::size_t head_ = 0, count_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

template <typename T>
class Task {
public:
    struct Shared {
        std::mutex mutex;
        std::condition_variable cv;
        std::optional<T> result;
        std::atomic<bool> cancelled{false};
        std::atomic<bool> done{false};
    };

    Task() = default;
    explicit Task(std::shared_ptr<Shared> s) : shared_(std::move(s)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& o) noexcept {
        cancel();
        shared_ = std::move(o.shared_);
        return *this;
    }
    ~Task() { cancel(); }

    bool valid() const { return shared_ != nullptr; }
    bool is_finished() const { return shared_ && shared_->done.load(std::memory_order_acquire); }
    // The output once finished (the handle is then empty); nothing while still running.
    std::optional<T> take() {
        if (!is_finished()) return std::nullopt;
        std::optional<T> out;
        {
            std::lock_guard lock(shared_->mutex);
            out = std::move(shared_->result);
        }
        shared_.reset();
        return out;
    }
    // Waits for the output.
    T wait() {
        std::unique_lock lock(shared_->mutex);
        shared_->cv.wait(lock, [&] { return shared_->done.load(); });
        T out = std::move(*shared_->result);
        lock.unlock();
        shared_.reset();
        return out;
    }
    // Keeps the task running with nobody waiting for its output.
    void detach() { shared_.reset(); }
    void cancel() {
        if (shared_) shared_->cancelled.store(true, std::memory_order_release);
        shared_.reset();
    }

private:
    std::shared_ptr<Shared> shared_;
};

struct TaskUnit {};

template <typename F>
auto TaskPool::spawn(F&& f) {
    using R = std::invoke_result_t<F&>;
    using T = std::conditional_t<std::is_void_v<R>, TaskUnit, R>;
    auto shared = std::make_shared<typename Task<T>::Shared>();
    execute([shared, fn = std::forward<F>(f)]() mutable {
        if (shared->cancelled.load(std::memory_order_acquire)) return;
        std::optional<T> value;
        if constexpr (std::is_void_v<R>) {
            fn();
            value.emplace();
        } else {
            value.emplace(fn());
        }
        if (shared->cancelled.load(std::memory_order_acquire)) return;
        {
            std::lock_guard lock(shared->mutex);
            shared->result = std::move(value);
            shared->done.store(true, std::memory_order_release);
        }
        shared->cv.notify_all();
    });
    return Task<T>(std::move(shared));
}

// The three pools, as resources of the world (TaskPoolPlugin inserts them).
struct ComputeTaskPool {
    std::shared_ptr<TaskPool> pool;
    TaskPool* operator->() const { return pool.get(); }
};
struct AsyncComputeTaskPool {
    std::shared_ptr<TaskPool> pool;
    TaskPool* operator->() const { return pool.get(); }
};
struct IoTaskPool {
    std::shared_ptr<TaskPool> pool;
    TaskPool* operator->() const { return pool.get(); }
};

// Runs fn on every item of a query, in batches spread over the pool; the calling thread
// takes batches too, so it never waits on work nobody picked up (safe from inside a pool
// task). fn must only touch its own item (writes through Mut are fine).
template <typename Query, typename Fn>
void par_for_each(Query& query, TaskPool& pool, Fn fn, std::uint32_t batch = 4096) {
    std::uint32_t n = query.range_size();
    if (batch == 0) batch = 1;
    std::uint32_t batches = (n + batch - 1) / batch;
    if (batches <= 1) {
        query.for_each_in_range(0, n, fn);
        return;
    }
    struct Shared {
        std::atomic<std::uint32_t> next{0};
        std::atomic<std::uint32_t> done{0};
        std::mutex mutex;
        std::condition_variable cv;
    };
    auto shared = std::make_shared<Shared>();
    // Takes batches until none is left; touches query and fn only while holding a batch.
    auto work = [shared, batches, batch, n](Query& q, Fn& f) {
        for (;;) {
            std::uint32_t k = shared->next.fetch_add(1);
            if (k >= batches) return;
            std::uint32_t from = k * batch;
            q.for_each_in_range(from, std::min(n, from + batch), f);
            if (shared->done.fetch_add(1) + 1 == batches) {
                std::lock_guard lock(shared->mutex);
                shared->cv.notify_all();
            }
        }
    };
    std::size_t helpers = std::min<std::size_t>(pool.thread_count(), batches - 1);
    for (std::size_t i = 0; i < helpers; ++i) {
        pool.execute([shared, work, batches, copy = query, &fn]() mutable {
            if (shared->next.load() >= batches) return;  // all taken: fn may be gone
            work(copy, fn);
        });
    }
    work(query, fn);
    std::unique_lock lock(shared->mutex);
    shared->cv.wait(lock, [&] { return shared->done.load() == batches; });
}

// Thread counts: I/O and async compute a quarter of the cores each (1 to 4), compute the
// rest (at least 1).
struct TaskPoolOptions {
    std::size_t cores = 0;  // 0: the machine's
    // Fixed thread counts of single pools; 0: from the cores (IO and async compute a quarter
    // each, 1 to 4; compute the rest, at least 1).
    std::size_t io = 0;
    std::size_t async_compute = 0;
    std::size_t compute = 0;
    std::size_t compute_threads() const;
    std::size_t async_compute_threads() const;
    std::size_t io_threads() const;
};

}  // namespace korvath::platform
