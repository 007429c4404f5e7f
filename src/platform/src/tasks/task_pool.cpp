#include "korvath/platform/tasks.hpp"

#include <algorithm>

namespace korvath::platform {

TaskPool::TaskPool(std::size_t threads, std::string name) : name_(std::move(name)) {
    threads = std::max<std::size_t>(threads, 1);
    workers_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { worker_loop(); });
}

TaskPool::~TaskPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    cv_.notify_all();
    for (auto& t : workers_) t.join();
}

void TaskPool::execute(std::move_only_function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (count_ == ring_.size()) {
            std::vector<std::move_only_function<void()>> grown(
                std::max<std::size_t>(16, ring_.size() * 2));
            for (std::size_t i = 0; i < count_; ++i)
                grown[i] = std::move(ring_[(head_ + i) % ring_.size()]);
            ring_ = std::move(grown);
            head_ = 0;
        }
        ring_[(head_ + count_) % ring_.size()] = std::move(job);
        ++count_;
    }
    cv_.notify_one();
}

void TaskPool::worker_loop() {
    for (;;) {
        std::move_only_function<void()> job;
        {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [&] { return stopping_ || count_ != 0; });
            if (count_ == 0) return;  // stopping with nothing left
            job = std::move(ring_[head_]);
            head_ = (head_ + 1) % ring_.size();
            --count_;
        }
        job();
    }
}

namespace {
std::size_t cores_of(std::size_t c) {
    if (c) return c;
    return std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
}
std::size_t quarter(std::size_t cores) { return std::clamp<std::size_t>(cores / 4, 1, 4); }
}  // namespace

std::size_t TaskPoolOptions::io_threads() const { return io ? io : quarter(cores_of(cores)); }
std::size_t TaskPoolOptions::async_compute_threads() const {
    return async_compute ? async_compute : quarter(cores_of(cores));
}
std::size_t TaskPoolOptions::compute_threads() const {
    if (compute) return compute;
    std::size_t c = cores_of(cores);
    std::size_t used = io_threads() + async_compute_threads();
    return c > used ? c - used : 1;
}

}  // namespace korvath::platform
