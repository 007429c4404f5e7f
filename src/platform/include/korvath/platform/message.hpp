#pragma once
// Messages: typed, buffered, read by any number of readers each with its own cursor.
// Messages<T> keeps two buffers; the frame's update (in First) drops the older one, so a
// message stays readable for the frame it was written in and the next one: every reader
// that runs once a frame sees it.
//
//   void send(MessageWriter<Hit> w) { w.write(Hit{3}); }
//   void take(MessageReader<Hit> r) { for (const Hit& h : r.read()) ...; }
//   if (const Hit* h = r.read_one()) ...              // one at a time
//   r.read_until([](const Lost& m) { return m.to_login; });  // the rest waits

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "korvath/platform/message_store.hpp"
#include "korvath/platform/system_param.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::platform {

template <typename T>
class MessageReader {
public:
    MessageReader(const Messages<T>* m, MessageCursor<T>* c) : messages_(m), cursor_(c) {}

    class Range {
    public:
        Range(const Messages<T>* m, std::uint64_t from) : m_(m), from_(from) {}
        class iterator {
        public:
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            iterator(const Messages<T>* m, std::uint64_t id) : m_(m), id_(id) {}
            const T& operator*() const { return *m_->at(id_); }
            const T* operator->() const { return m_->at(id_); }
            iterator& operator++() {
                ++id_;
                return *this;
            }
            void operator++(int) { ++id_; }
            bool operator==(const iterator& o) const { return id_ == o.id_; }

        private:
            const Messages<T>* m_ = nullptr;
            std::uint64_t id_ = 0;
        };
        iterator begin() const { return iterator(m_, from_); }
        iterator end() const { return iterator(m_, m_->count()); }
        std::size_t size() const { return std::size_t(m_->count() - from_); }

    private:
        const Messages<T>* m_;
        std::uint64_t from_;
    };

    // Every unread message, oldest first; all count as read.
    Range read() {
        std::uint64_t from = m_first_unread();
        cursor_->clear(*messages_);
        return Range(messages_, from);
    }
    // The next unread message, or nullptr.
    const T* read_one() { return cursor_->read_one(*messages_); }
    // Reads up to and including the first message that matches; the rest stay unread.
    template <typename Pred>
    const T* read_until(Pred&& pred) {
        while (const T* m = read_one())
            if (pred(*m)) return m;
        return nullptr;
    }
    std::size_t len() const { return cursor_->unread(*messages_); }
    bool is_empty() const { return len() == 0; }
    void clear() { cursor_->clear(*messages_); }

private:
    std::uint64_t m_first_unread() {
        std::size_t unread = cursor_->unread(*messages_);
        return messages_->count() - unread;
    }
    const Messages<T>* messages_;
    MessageCursor<T>* cursor_;
};

template <typename T>
class MessageWriter {
public:
    explicit MessageWriter(Messages<T>* m) : messages_(m) {}
    void write(T message) { messages_->write(std::move(message)); }
    template <typename It>
    void write_batch(It first, It last) {
        for (; first != last; ++first) messages_->write(*first);
    }

private:
    Messages<T>* messages_;
};

namespace detail {
template <typename T, typename P, bool Write>
struct MessageParam {
    using State = MessageCursor<T>;
    static State init(World&, SystemMeta& m) {
        claim_resource(m, type_index<Messages<T>>(), Write, type_name<P>(),
                       type_name<Messages<T>>());
        return {};
    }
    static std::optional<ParamError> validate(State&, World& w, SystemMeta&) {
        if (w.resource_slot(type_index<Messages<T>>())) return {};
        return ParamError{std::string(type_name<P>()), "::messages", "Message not initialized"};
    }
    static P fetch(State& s, World& w, SystemMeta&, Tick) {
        auto* m = static_cast<Messages<T>*>(w.resource_slot(type_index<Messages<T>>())->value);
        if constexpr (Write) {
            return P(m);
        } else {
            return P(m, &s);
        }
    }
    static void apply(State&, World&) {}
};
}  // namespace detail

template <typename T>
struct ParamTraits<MessageReader<T>> : detail::MessageParam<T, MessageReader<T>, false> {};
template <typename T>
struct ParamTraits<MessageWriter<T>> : detail::MessageParam<T, MessageWriter<T>, true> {};

// The entities that lost component T (removed or despawned) since this reader last ran.
template <typename T>
class RemovedComponents {
public:
    RemovedComponents(const Messages<Entity>* m, MessageCursor<Entity>* c) : reader_(m, c) {}
    auto read() { return reader_.read(); }
    bool is_empty() const { return reader_.is_empty(); }
    std::size_t len() const { return reader_.len(); }
    void clear() { reader_.clear(); }

private:
    MessageReader<Entity> reader_;
};

template <typename T>
struct ParamTraits<RemovedComponents<T>> {
    using State = MessageCursor<Entity>;
    static State init(World& w, SystemMeta& m) {
        w.storage_or_create<T>().track_removals();
        m.access.read_component(type_index<T>());
        return {};
    }
    static std::optional<ParamError> validate(State&, World&, SystemMeta&) { return {}; }
    static RemovedComponents<T> fetch(State& s, World& w, SystemMeta&, Tick) {
        return RemovedComponents<T>(&w.storage_or_create<T>().removed(), &s);
    }
    static void apply(State&, World&) {}
};

// The update steps of every registered message type, run in First.
struct MessageRegistry {
    std::vector<std::function<void(World&)>> updates;
    std::vector<TypeIndex> types;
};

// Registers Messages<T> once: the store and its frame update. True when it registered.
template <typename T>
bool add_message(World& world) {
    if (world.contains_resource<Messages<T>>()) return false;
    world.insert_resource(Messages<T>{});
    auto& reg = world.init_resource<MessageRegistry>();
    reg.types.push_back(type_index<T>());
    reg.updates.push_back([](World& w) {
        if (auto* m = w.get_resource_mut<Messages<T>>()) m->update();
    });
    return true;
}

template <typename T>
void write_message(World& world, T message) {
    world.resource_mut<Messages<T>>().write(std::move(message));
}

// The frame's update of every registered message type.
void update_messages(World& world);

// Run condition: a message arrived since the condition last ran (each use its own cursor).
template <typename T>
auto on_message() {
    return [](MessageReader<T> r) {
        bool any = !r.is_empty();
        r.clear();
        return any;
    };
}

}  // namespace korvath::platform
