#pragma once
// Queries: walk the entities that hold a set of components.
//
//   Query<const Position, Velocity, With<Player>, Without<Hidden>, Changed<Velocity>> q;
//   for (auto [pos, vel] : q) vel->x += pos.x;   // const T -> const T&, T -> Mut<T>
//
// Data elements: `const T` (read), `T` (write: Mut<T>, which marks the component changed when
// it is written through), `Ref<T>` (read with change ticks), `Entity`, `Option<const T>`
// (const T*, null when absent), `Option<T>` (Mut<T>, empty when absent). Filters: With<T>,
// Without<T>, Added<T>, Changed<T>, Or<...>. A query walks the smallest storage among the required
// components and looks the others up by entity index; there is no virtual call per entity.

#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "korvath/platform/entity.hpp"
#include "korvath/platform/storage.hpp"
#include "korvath/platform/tick.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::platform {

template <typename T>
struct With {};
template <typename T>
struct Without {};
template <typename T>
struct Added {};
template <typename T>
struct Changed {};
template <typename T>
struct Option {};
// Matches when any of its filters matches (With, Without, Added, Changed).
template <typename... F>
struct Or {};

// Write access to one value with change detection: reading through get() records nothing,
// writing through ->, * or set() marks the value changed at the running system's tick.
template <typename T>
class Mut {
public:
    Mut() = default;
    Mut(T* value, Tick* added, Tick* changed, Tick last_run, Tick this_run)
        : value_(value),
          added_(added),
          changed_(changed),
          last_run_(last_run),
          this_run_(this_run) {}

    explicit operator bool() const { return value_ != nullptr; }
    const T& get() const { return *value_; }
    T& operator*() {
        *changed_ = this_run_;
        return *value_;
    }
    T* operator->() {
        *changed_ = this_run_;
        return value_;
    }
    // Writes and marks changed only when the new value differs; true when it wrote.
    template <typename U>
    bool set_if_neq(U&& v) {
        if (*value_ == v) return false;
        *value_ = std::forward<U>(v);
        *changed_ = this_run_;
        return true;
    }
    T& bypass_change_detection() { return *value_; }
    void set_changed() { *changed_ = this_run_; }
    bool is_added() const { return added_->is_newer_than(last_run_, this_run_); }
    bool is_changed() const { return changed_->is_newer_than(last_run_, this_run_); }

private:
    T* value_ = nullptr;
    Tick* added_ = nullptr;
    Tick* changed_ = nullptr;
    Tick last_run_, this_run_;
};

// Read access with the change ticks.
template <typename T>
class Ref {
public:
    Ref(const T* value, Tick added, Tick changed, Tick last_run, Tick this_run)
        : value_(value),
          added_(added),
          changed_(changed),
          last_run_(last_run),
          this_run_(this_run) {}
    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_; }
    const T& get() const { return *value_; }
    bool is_added() const { return added_.is_newer_than(last_run_, this_run_); }
    bool is_changed() const { return changed_.is_newer_than(last_run_, this_run_); }

private:
    const T* value_;
    Tick added_, changed_, last_run_, this_run_;
};

struct QueryTicks {
    Tick last_run, this_run;
};

// ---- element traits ----------------------------------------------------------------------
namespace detail {

template <typename T>
struct StorageFetch {
    Storage<T>* s = nullptr;
    std::uint32_t slot = 0;
    void init(World& w) { s = w.storage<T>(); }
    StorageBase* base() const { return s; }
    bool seek(Entity e, std::uint32_t i, const StorageBase* driver) {
        slot = s == driver ? i : s->slot_of_index(e.index);
        return slot != StorageBase::kNone;
    }
};

}  // namespace detail

template <typename D>
struct QueryFetch : detail::StorageFetch<D> {  // T: write access
    static constexpr bool kRequired = true;
    static constexpr bool kWrites = true;
    using Component = D;
    using Item = Mut<D>;
    Item fetch(Entity, const QueryTicks& t) {
        return Mut<D>(this->s->values() + this->slot, this->s->added_ticks() + this->slot,
                      this->s->changed_ticks() + this->slot, t.last_run, t.this_run);
    }
};
template <typename T>
struct QueryFetch<const T> : detail::StorageFetch<T> {
    static constexpr bool kRequired = true;
    static constexpr bool kWrites = false;
    using Component = T;
    using Item = const T&;
    Item fetch(Entity, const QueryTicks&) { return this->s->values()[this->slot]; }
};
template <typename T>
struct QueryFetch<Ref<T>> : detail::StorageFetch<T> {
    static constexpr bool kRequired = true;
    static constexpr bool kWrites = false;
    using Component = T;
    using Item = Ref<T>;
    Item fetch(Entity, const QueryTicks& t) {
        return Ref<T>(this->s->values() + this->slot, this->s->added_ticks()[this->slot],
                      this->s->changed_ticks()[this->slot], t.last_run, t.this_run);
    }
};
template <>
struct QueryFetch<Entity> {
    static constexpr bool kRequired = false;
    static constexpr bool kWrites = false;
    using Component = void;
    using Item = Entity;
    void init(World&) {}
    StorageBase* base() const { return nullptr; }
    bool seek(Entity, std::uint32_t, const StorageBase*) { return true; }
    Item fetch(Entity e, const QueryTicks&) { return e; }
};
template <typename T>
struct QueryFetch<Option<const T>> : detail::StorageFetch<T> {
    static constexpr bool kRequired = false;
    static constexpr bool kWrites = false;
    using Component = T;
    using Item = const T*;
    bool seek(Entity e, std::uint32_t i, const StorageBase* driver) {
        this->slot = !this->s ? StorageBase::kNone
                              : (this->s == driver ? i : this->s->slot_of_index(e.index));
        return true;
    }
    Item fetch(Entity, const QueryTicks&) {
        return this->slot == StorageBase::kNone ? nullptr : this->s->values() + this->slot;
    }
};
template <typename T>
struct QueryFetch<Option<T>> : QueryFetch<Option<const T>> {
    static constexpr bool kWrites = true;
    using Item = Mut<T>;
    Item fetch(Entity, const QueryTicks& t) {
        if (this->slot == StorageBase::kNone) return Mut<T>();
        return Mut<T>(this->s->values() + this->slot, this->s->added_ticks() + this->slot,
                      this->s->changed_ticks() + this->slot, t.last_run, t.this_run);
    }
};

// Filters.
template <typename F>
struct QueryFilter;
template <typename T>
struct QueryFilter<With<T>> : detail::StorageFetch<T> {
    static constexpr bool kRequired = true;
    bool test(const QueryTicks&) const { return true; }
};
template <typename T>
struct QueryFilter<Added<T>> : detail::StorageFetch<T> {
    static constexpr bool kRequired = true;
    bool test(const QueryTicks& t) const {
        return this->s->added_ticks()[this->slot].is_newer_than(t.last_run, t.this_run);
    }
};
template <typename T>
struct QueryFilter<Changed<T>> : detail::StorageFetch<T> {
    static constexpr bool kRequired = true;
    bool test(const QueryTicks& t) const {
        return this->s->changed_ticks()[this->slot].is_newer_than(t.last_run, t.this_run);
    }
};
template <typename T>
struct QueryFilter<Without<T>> {
    static constexpr bool kRequired = false;
    Storage<T>* s = nullptr;
    void init(World& w) { s = w.storage<T>(); }
    StorageBase* base() const { return nullptr; }
    bool seek(Entity e, std::uint32_t, const StorageBase*) {
        return !s || s->slot_of_index(e.index) == StorageBase::kNone;
    }
    bool test(const QueryTicks&) const { return true; }
};

template <typename... F>
struct QueryFilter<Or<F...>> {
    static constexpr bool kRequired = false;
    std::tuple<QueryFilter<F>...> parts;
    void init(World& w) {
        std::apply([&](auto&... p) { (p.init(w), ...); }, parts);
    }
    StorageBase* base() const { return nullptr; }
    bool seek(Entity e, std::uint32_t i, const StorageBase* driver) {
        return std::apply([&](auto&... p) { return (matches(p, e, i, driver) || ...); }, parts);
    }
    bool test(const QueryTicks&) const { return true; }
    QueryTicks ticks;  // set by the query before the walk

private:
    template <typename P>
    bool matches(P& p, Entity e, std::uint32_t i, const StorageBase* driver) {
        if constexpr (P::kRequired) {
            if (!p.s) return false;
        }
        return p.seek(e, i, driver) && p.test(ticks);
    }
};

template <typename T>
struct IsQueryFilter : std::false_type {};
template <typename... F>
struct IsQueryFilter<Or<F...>> : std::true_type {};
template <typename T>
struct IsQueryFilter<With<T>> : std::true_type {};
template <typename T>
struct IsQueryFilter<Without<T>> : std::true_type {};
template <typename T>
struct IsQueryFilter<Added<T>> : std::true_type {};
template <typename T>
struct IsQueryFilter<Changed<T>> : std::true_type {};

template <typename... T>
struct TypeList {};

namespace detail {
template <typename Data, typename Filters, typename... Ts>
struct SplitQuery;
template <typename... D, typename... F>
struct SplitQuery<TypeList<D...>, TypeList<F...>> {
    using Data = TypeList<D...>;
    using Filters = TypeList<F...>;
};
template <typename... D, typename... F, typename T, typename... Rest>
struct SplitQuery<TypeList<D...>, TypeList<F...>, T, Rest...>
    : std::conditional_t<IsQueryFilter<T>::value,
                         SplitQuery<TypeList<D...>, TypeList<F..., T>, Rest...>,
                         SplitQuery<TypeList<D..., T>, TypeList<F...>, Rest...>> {};
}  // namespace detail

// ---- the query core ----------------------------------------------------------------------
template <typename Data, typename Filters>
class QueryCore;

template <typename... D, typename... F>
class QueryCore<TypeList<D...>, TypeList<F...>> {
    static_assert(sizeof...(D) > 0, "a query needs at least one data element");

public:
    using Item =
        std::conditional_t<sizeof...(D) == 1,
                           typename QueryFetch<std::tuple_element_t<0, std::tuple<D...>>>::Item,
                           std::tuple<typename QueryFetch<D>::Item...>>;
    // What get() and single() return: a pointer for a single reference item, else an optional.
    using Lookup = std::conditional_t<std::is_reference_v<Item>, std::remove_reference_t<Item>*,
                                      std::optional<Item>>;

    QueryCore() = default;
    QueryCore(World& world, Tick last_run, Tick this_run) { resolve(world, last_run, this_run); }

    // One required component and nothing else: every slot of its storage matches, and the
    // walk needs neither the entity nor a lookup.
    static constexpr bool kTrivial = sizeof...(D) == 1 && sizeof...(F) == 0 &&
                                     (QueryFetch<D>::kRequired && ...) &&
                                     !(std::is_same_v<D, Entity> || ...);

    void resolve(World& world, Tick last_run, Tick this_run) {
        world_ = &world;
        ticks_ = {last_run, this_run};
        std::apply([&](auto&... d) { (d.init(world), ...); }, data_);
        std::apply([&](auto&... f) { (init_filter(f, world), ...); }, filters_);
        driver_ = nullptr;
        empty_ = false;
        auto consider = [&](auto& part) {
            if constexpr (std::remove_reference_t<decltype(part)>::kRequired) {
                StorageBase* b = part.base();
                if (!b) {
                    empty_ = true;
                } else if (!driver_ || b->size() < driver_->size()) {
                    driver_ = b;
                }
            }
        };
        std::apply([&](auto&... d) { (consider(d), ...); }, data_);
        std::apply([&](auto&... f) { (consider(f), ...); }, filters_);
    }

    class iterator {
    public:
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(QueryCore* q, std::uint32_t i, std::uint32_t n)
            : q_(q), dense_(q->driver_ ? q->driver_->entities().data() : nullptr), i_(i), n_(n) {
            settle();
        }
        Item operator*() const {
            if constexpr (kTrivial) {
                std::get<0>(q_->data_).slot = i_;
                return std::get<0>(q_->data_).fetch(Entity{}, q_->ticks_);
            } else {
                return q_->item(current_);
            }
        }
        iterator& operator++() {
            ++i_;
            if constexpr (!kTrivial) settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        void settle() {
            if constexpr (kTrivial) return;
            if (dense_) {
                for (; i_ < n_; ++i_) {
                    current_ = dense_[i_];
                    if (q_->seek_live(current_, i_)) return;
                }
            } else {
                for (; i_ < n_; ++i_) {
                    current_ = q_->world_->entity_at(i_);
                    if (!current_.is_none() && q_->seek_live(current_, i_)) return;
                }
            }
        }
        QueryCore* q_ = nullptr;
        const Entity* dense_ = nullptr;
        std::uint32_t i_ = 0, n_ = 0;
        Entity current_;
    };

    iterator begin() { return iterator(this, 0, span()); }
    iterator end() { return iterator(this, span(), span()); }

    template <typename Fn>
    void for_each(Fn&& fn) {
        for (auto it = begin(), e = end(); it != e; ++it) fn(*it);
    }

    // The walk split into ranges of the driving storage (see par_for_each in tasks.hpp);
    // each range works on its own copy of the query.
    std::uint32_t range_size() const { return span(); }
    template <typename Fn>
    void for_each_in_range(std::uint32_t from, std::uint32_t to, Fn& fn) {
        for (iterator it(this, from, to), e(this, to, to); it != e; ++it) fn(*it);
    }

    Lookup get(Entity e) {
        if (empty_ || e.is_none()) return Lookup{};
        // With a driver its generation check decides; without one the world's.
        if (!driver_ && !world_->is_alive(e)) return Lookup{};
        std::uint32_t i = driver_ ? driver_->slot(e) : e.index;
        if (driver_ && i == StorageBase::kNone) return Lookup{};
        if (!seek(e, i)) return Lookup{};
        return wrap(item(e));
    }
    bool contains(Entity e) { return bool(get(e)); }

    // The one matching entity's item; empty when none or several match.
    Lookup single() {
        auto it = begin();
        if (it == end()) return Lookup{};
        auto result = wrap(*it);
        ++it;
        if (it != end()) return Lookup{};
        return result;
    }
    // 0, 1 or 2 (two meaning "several").
    int match_count_up_to_two() {
        int n = 0;
        for (auto it = begin(); it != end() && n < 2; ++it) ++n;
        return n;
    }
    std::size_t count() {
        std::size_t n = 0;
        for (auto it = begin(); it != end(); ++it) ++n;
        return n;
    }
    bool is_empty() { return begin() == end(); }

private:
    std::uint32_t span() const {
        if (empty_) return 0;
        return driver_ ? std::uint32_t(driver_->size()) : world_->entity_slots();
    }
    template <typename Filter>
    void init_filter(Filter& f, World& world) {
        f.init(world);
        if constexpr (requires { f.ticks; }) f.ticks = ticks_;
    }
    bool seek(Entity e, std::uint32_t i) { return !e.is_none() && seek_live(e, i); }
    bool seek_live(Entity e, std::uint32_t i) {
        bool ok = std::apply([&](auto&... d) { return (d.seek(e, i, driver_) && ...); }, data_);
        if constexpr (sizeof...(F) > 0) {
            ok = ok &&
                 std::apply(
                     [&](auto&... f) { return ((f.seek(e, i, driver_) && f.test(ticks_)) && ...); },
                     filters_);
        }
        return ok;
    }
    Item item(Entity e) {
        if constexpr (sizeof...(D) == 1) {
            return std::get<0>(data_).fetch(e, ticks_);
        } else {
            return std::apply([&](auto&... d) { return Item(d.fetch(e, ticks_)...); }, data_);
        }
    }
    static Lookup wrap(Item item) {
        if constexpr (std::is_reference_v<Item>) {
            return &item;
        } else {
            return Lookup(std::move(item));
        }
    }

    World* world_ = nullptr;
    QueryTicks ticks_;
    StorageBase* driver_ = nullptr;
    bool empty_ = true;
    std::tuple<QueryFetch<D>...> data_;
    std::tuple<QueryFilter<F>...> filters_;
};

template <typename... Ts>
using QueryCoreOf = QueryCore<typename detail::SplitQuery<TypeList<>, TypeList<>, Ts...>::Data,
                              typename detail::SplitQuery<TypeList<>, TypeList<>, Ts...>::Filters>;

// A query as a system parameter, or made over a world directly: Query<...> q(world).
template <typename... Ts>
class Query : public QueryCoreOf<Ts...> {
public:
    Query() = default;
    explicit Query(World& world) : QueryCoreOf<Ts...>(world, Tick{0}, world.change_tick()) {}
    Query(World& world, Tick last_run, Tick this_run)
        : QueryCoreOf<Ts...>(world, last_run, this_run) {}
};

// A system parameter for exactly one matching entity; the system is skipped otherwise.
template <typename... Ts>
class Single {
public:
    using Core = QueryCoreOf<Ts...>;
    explicit Single(typename Core::Lookup v) : value_(std::move(v)) {}
    decltype(auto) operator*() { return *value_; }
    auto operator->() {
        if constexpr (std::is_pointer_v<typename Core::Lookup>) {
            return value_;
        } else {
            return &*value_;
        }
    }

private:
    typename Core::Lookup value_;
};

}  // namespace korvath::platform
