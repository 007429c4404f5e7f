#pragma once
// The double-buffered store of one message type and a reader's cursor into it; the
// message.hpp parameters and the component removal notices are built on these.

#include <cstdint>
#include <utility>
#include <vector>

namespace korvath::platform {

template <typename T>
class Messages {
public:
    void write(T message) {
        newer_.push_back(std::move(message));
        ++count_;
    }
    // Drops the older buffer; the newer one becomes the older.
    void update() {
        older_.swap(newer_);
        newer_.clear();
        older_start_ = newer_start_;
        newer_start_ = count_;
    }
    void clear() {
        older_.clear();
        newer_.clear();
        older_start_ = newer_start_ = count_;
    }
    // Ids: every message written has the next number; `count()` is the next id to give out.
    std::uint64_t count() const { return count_; }
    std::uint64_t oldest_id() const { return older_start_; }
    std::size_t len() const { return older_.size() + newer_.size(); }
    bool is_empty() const { return len() == 0; }
    // The message with this id; nullptr when dropped or not written yet.
    const T* at(std::uint64_t id) const {
        if (id >= count_ || id < older_start_) return nullptr;
        if (id >= newer_start_) return &newer_[std::size_t(id - newer_start_)];
        return &older_[std::size_t(id - older_start_)];
    }

private:
    std::vector<T> older_, newer_;
    std::uint64_t older_start_ = 0, newer_start_ = 0, count_ = 0;
};

// A cursor over Messages<T>; usable outside systems too.
template <typename T>
class MessageCursor {
public:
    // Every message not yet read, oldest first; all count as read afterwards.
    template <typename F>
    void read_each(const Messages<T>& m, F&& f) {
        catch_up(m);
        for (; next_ < m.count(); ++next_) f(*m.at(next_));
    }
    const T* read_one(const Messages<T>& m) {
        catch_up(m);
        if (next_ >= m.count()) return nullptr;
        return m.at(next_++);
    }
    std::size_t unread(const Messages<T>& m) {
        catch_up(m);
        return std::size_t(m.count() - next_);
    }
    void clear(const Messages<T>& m) { next_ = m.count(); }

private:
    void catch_up(const Messages<T>& m) {
        if (next_ < m.oldest_id()) next_ = m.oldest_id();
    }
    std::uint64_t next_ = 0;
};

}  // namespace korvath::platform
