#pragma once
// A cache of records the server gives only on request. A hit is one lookup without a lock; a
// miss asks the server at most once until the id is answered, refused or the cache cleared.
// Lookups need only shared access (two mutexes guard the pending and refused sets, never held
// together); store, refuse and clear need exclusive access.

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace korvath::app::names {

enum class QueryPolicy : uint8_t { CachedOnly, Ask, Retry };

enum class RefuseOutcome : uint8_t { Ignored, PendingRefused, KnownDropped };

template <typename K, typename R>
class QueryCache {
public:
    QueryCache() = default;
    QueryCache(QueryCache&& other) noexcept
        : known_(std::move(other.known_)),
          pending_(std::move(other.pending_)),
          refused_(std::move(other.refused_)),
          revision_(other.revision_) {}
    QueryCache& operator=(QueryCache&& other) noexcept {
        known_ = std::move(other.known_);
        pending_ = std::move(other.pending_);
        refused_ = std::move(other.refused_);
        revision_ = other.revision_;
        return *this;
    }

    // The known record, or none; on a miss `ask(key)` is called when the policy and the
    // pending and refused sets say to send the query (the id is then pending).
    template <typename Ask>
    const R* lookup(K key, QueryPolicy policy, Ask&& ask) const {
        if (key == K{}) return nullptr;
        if (auto it = known_.find(key); it != known_.end()) return &it->second;
        if (policy == QueryPolicy::CachedOnly) return nullptr;
        {
            std::lock_guard lock(refused_mutex_);
            if (refused_.contains(key)) {
                if (policy == QueryPolicy::Ask) return nullptr;
                refused_.erase(key);
            }
        }
        {
            std::lock_guard lock(pending_mutex_);
            if (!pending_.insert(key).second) return nullptr;
        }
        ask(key);
        return nullptr;
    }

    void store(K key, R record) {
        pending_.erase(key);
        refused_.erase(key);
        known_.insert_or_assign(key, std::move(record));
        ++revision_;
    }
    RefuseOutcome refuse(K key) {
        bool was_pending = pending_.erase(key) > 0;
        bool was_known = known_.erase(key) > 0;
        if (!was_pending && !was_known) return RefuseOutcome::Ignored;
        refused_.insert(key);
        ++revision_;
        return was_known ? RefuseOutcome::KnownDropped : RefuseOutcome::PendingRefused;
    }
    void clear() {
        known_.clear();
        pending_.clear();
        refused_.clear();
    }
    // Forgets every known record; pending and refused ids stay (a new session refills it).
    void clear_known() { known_.clear(); }
    // Removes one record without marking a refusal (an invalidated player name).
    void forget(K key) { known_.erase(key); }
    void bump_revision() { ++revision_; }

    bool is_refused(K key) const {
        std::lock_guard lock(refused_mutex_);
        return refused_.contains(key);
    }
    bool is_pending(K key) const {
        std::lock_guard lock(pending_mutex_);
        return pending_.contains(key);
    }
    const R* known(K key) const {
        auto it = known_.find(key);
        return it == known_.end() ? nullptr : &it->second;
    }
    uint64_t revision() const { return revision_; }

private:
    std::unordered_map<K, R> known_;
    mutable std::mutex pending_mutex_;
    mutable std::unordered_set<K> pending_;
    mutable std::mutex refused_mutex_;
    mutable std::unordered_set<K> refused_;
    uint64_t revision_ = 0;
};

}  // namespace korvath::app::names
