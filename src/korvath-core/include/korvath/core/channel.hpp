#pragma once
// Unbounded multi-producer, multi-consumer channels between threads.
//
// A send never blocks and never fails for lack of room; it fails only when every receiver is
// gone, and then hands the value back. A receive fails once the queue is empty and every
// sender is gone. Senders and receivers are cheap handles; copies count as more ends.
//
// Several receivers can be waited on at once through a `ChannelSignal`: attach the same
// signal to each receiver, then wait on the signal and try each receiver in turn.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace korvath::core {

// Wakes a thread that waits on several channels. Every push or disconnect of an attached
// channel bumps the counter and notifies.
class ChannelSignal {
public:
    uint64_t generation() const {
        std::lock_guard lock(mutex_);
        return generation_;
    }
    void notify() {
        {
            std::lock_guard lock(mutex_);
            ++generation_;
        }
        waker_.notify_all();
    }
    // Waits until the generation differs from `seen`.
    void wait_past(uint64_t seen) {
        std::unique_lock lock(mutex_);
        waker_.wait(lock, [&] { return generation_ != seen; });
    }
    // Waits until the generation differs from `seen` or the deadline passes; false on timeout.
    bool wait_past_until(uint64_t seen, std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        return waker_.wait_until(lock, deadline, [&] { return generation_ != seen; });
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable waker_;
    uint64_t generation_ = 0;
};

enum class RecvError { Empty, Disconnected, Timeout };

namespace detail {

template <typename T>
struct ChannelCore {
    std::mutex mutex;
    std::condition_variable waker;
    std::deque<T> queue;
    size_t senders = 0;
    size_t receivers = 0;
    std::vector<std::shared_ptr<ChannelSignal>> signals;

    void wake_all() {
        waker.notify_all();
        for (auto& s : signals) s->notify();
    }
};

}  // namespace detail

template <typename T>
class Receiver;

template <typename T>
class Sender {
public:
    Sender(const Sender& other) : core_(other.core_) { attach(); }
    Sender(Sender&& other) noexcept : core_(std::move(other.core_)) {}
    Sender& operator=(Sender other) noexcept {
        std::swap(core_, other.core_);
        return *this;
    }
    ~Sender() { detach(); }

    // Queues the value; gives it back when no receiver is left.
    std::expected<void, T> send(T value) const {
        std::vector<std::shared_ptr<ChannelSignal>> signals;
        {
            std::lock_guard lock(core_->mutex);
            if (core_->receivers == 0) return std::unexpected(std::move(value));
            core_->queue.push_back(std::move(value));
            signals = core_->signals;
        }
        core_->waker.notify_one();
        for (auto& s : signals) s->notify();
        return {};
    }
    bool is_disconnected() const {
        std::lock_guard lock(core_->mutex);
        return core_->receivers == 0;
    }

private:
    template <typename U>
    friend std::pair<Sender<U>, Receiver<U>> channel();
    explicit Sender(std::shared_ptr<detail::ChannelCore<T>> core) : core_(std::move(core)) { attach(); }
    void attach() {
        if (!core_) return;
        std::lock_guard lock(core_->mutex);
        ++core_->senders;
    }
    void detach() {
        if (!core_) return;
        std::vector<std::shared_ptr<ChannelSignal>> signals;
        bool last = false;
        {
            std::lock_guard lock(core_->mutex);
            last = --core_->senders == 0;
            if (last) signals = core_->signals;
        }
        if (last) {
            core_->waker.notify_all();
            for (auto& s : signals) s->notify();
        }
        core_.reset();
    }
    std::shared_ptr<detail::ChannelCore<T>> core_;
};

template <typename T>
class Receiver {
public:
    Receiver(const Receiver& other) : core_(other.core_) { attach(); }
    Receiver(Receiver&& other) noexcept : core_(std::move(other.core_)) {}
    Receiver& operator=(Receiver other) noexcept {
        std::swap(core_, other.core_);
        return *this;
    }
    ~Receiver() { detach(); }

    std::expected<T, RecvError> try_recv() const {
        std::lock_guard lock(core_->mutex);
        return take_locked();
    }
    // Blocks until a value arrives or every sender is gone.
    std::expected<T, RecvError> recv() const {
        std::unique_lock lock(core_->mutex);
        core_->waker.wait(lock, [&] { return !core_->queue.empty() || core_->senders == 0; });
        return take_locked();
    }
    std::expected<T, RecvError> recv_until(std::chrono::steady_clock::time_point deadline) const {
        std::unique_lock lock(core_->mutex);
        if (!core_->waker.wait_until(lock, deadline,
                                     [&] { return !core_->queue.empty() || core_->senders == 0; }))
            return std::unexpected(RecvError::Timeout);
        return take_locked();
    }
    std::expected<T, RecvError> recv_timeout(std::chrono::steady_clock::duration timeout) const {
        return recv_until(std::chrono::steady_clock::now() + timeout);
    }
    // Everything queued now, in order, without waiting.
    std::vector<T> drain() const {
        std::lock_guard lock(core_->mutex);
        std::vector<T> out(std::make_move_iterator(core_->queue.begin()),
                           std::make_move_iterator(core_->queue.end()));
        core_->queue.clear();
        return out;
    }
    bool is_disconnected() const {
        std::lock_guard lock(core_->mutex);
        return core_->senders == 0;
    }
    size_t size() const {
        std::lock_guard lock(core_->mutex);
        return core_->queue.size();
    }
    // Makes pushes and the last sender's departure also notify `signal`.
    void attach_signal(std::shared_ptr<ChannelSignal> signal) const {
        std::lock_guard lock(core_->mutex);
        core_->signals.push_back(std::move(signal));
    }

private:
    template <typename U>
    friend std::pair<Sender<U>, Receiver<U>> channel();
    explicit Receiver(std::shared_ptr<detail::ChannelCore<T>> core) : core_(std::move(core)) { attach(); }
    std::expected<T, RecvError> take_locked() const {
        if (core_->queue.empty())
            return std::unexpected(core_->senders == 0 ? RecvError::Disconnected : RecvError::Empty);
        T value = std::move(core_->queue.front());
        core_->queue.pop_front();
        return value;
    }
    void attach() {
        if (!core_) return;
        std::lock_guard lock(core_->mutex);
        ++core_->receivers;
    }
    void detach() {
        if (!core_) return;
        {
            std::lock_guard lock(core_->mutex);
            if (--core_->receivers == 0) core_->queue.clear();
        }
        core_.reset();
    }
    std::shared_ptr<detail::ChannelCore<T>> core_;
};

template <typename T>
std::pair<Sender<T>, Receiver<T>> channel() {
    auto core = std::make_shared<detail::ChannelCore<T>>();
    return {Sender<T>(core), Receiver<T>(core)};
}

}  // namespace korvath::core
