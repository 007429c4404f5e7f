#pragma once
// How systems and sets are placed in a schedule.
//
//   app.add_systems(Update, system(a).in_set(UiFeed{}).after(b).run_if(in_state(S::X)));
//   app.add_systems(Update, chain(a, b, c).after(UiInput{}));   // a, then b, then c
//   app.add_systems(Update, group(a, b).in_set(Net{}));         // unordered
//   app.configure_sets(Update, sets(FramePhase::Net, FramePhase::Input).chain());
//
// before/after take a set (an enum value, an empty struct) or a system function, meaning
// every instance of that function in the schedule. A system is named by its lambda's type,
// or by its function with system<f>() (system(f) knows only the signature); .named("...")
// overrides either. A run condition on a group is evaluated
// once for the whole group; a condition on a set once per schedule run.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "korvath/platform/label.hpp"
#include "korvath/platform/system.hpp"

namespace korvath::platform {

using Condition = std::unique_ptr<System<NoInput, bool>>;
using BoxedSystem = std::unique_ptr<System<NoInput, void>>;

// The set every instance of a system function belongs to.
struct SystemTypeSet {};
template <typename F>
Label system_type_label(const F& f, std::string_view name = detail::default_system_name<F>()) {
    if constexpr (std::is_pointer_v<F>) {
        return Label(type_index<SystemTypeSet>(),
                     static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(f)),
                     std::string(name));
    } else {
        return Label(type_index<SystemTypeSet>(), (std::uint64_t(1) << 63) | type_index<F>(),
                     std::string(name));
    }
}

// A set or a system function, as a label.
template <typename X>
Label order_label(const X& x) {
    if constexpr (LabelLike<X>) {
        return label_of(x);
    } else {
        return system_type_label(std::decay_t<X>(x));
    }
}

template <typename C>
Condition make_condition(C c) {
    if constexpr (std::is_convertible_v<C, Condition>) {
        return Condition(std::move(c));
    } else {
        return make_system(std::move(c));
    }
}

struct NodeConfig {
    BoxedSystem system;  // a leaf, or
    Label type_set;
    std::vector<NodeConfig> children;  // a group
    bool chained = false;
    std::vector<Label> sets, before, after;
    std::vector<Condition> conditions;
};

class SystemConfigs {
public:
    explicit SystemConfigs(NodeConfig node) : node_(std::move(node)) {}

    template <LabelLike L>
    SystemConfigs in_set(const L& set) && {
        node_.sets.push_back(label_of(set));
        return std::move(*this);
    }
    template <typename X>
    SystemConfigs before(const X& x) && {
        node_.before.push_back(order_label(x));
        return std::move(*this);
    }
    template <typename X>
    SystemConfigs after(const X& x) && {
        node_.after.push_back(order_label(x));
        return std::move(*this);
    }
    template <typename C>
    SystemConfigs run_if(C c) && {
        node_.conditions.push_back(make_condition(std::move(c)));
        return std::move(*this);
    }
    SystemConfigs chain() && {
        node_.chained = true;
        return std::move(*this);
    }
    // Names a single system (its name shows in errors and cycle reports).
    SystemConfigs named(std::string name) && {
        if (node_.system) node_.system->set_name(std::move(name));
        return std::move(*this);
    }
    NodeConfig take() && { return std::move(node_); }

private:
    NodeConfig node_;
};

template <typename F>
SystemConfigs system(F f, std::string name = {}) {
    if constexpr (std::is_same_v<std::decay_t<F>, SystemConfigs>) {
        return f;
    } else {
        using Fn = std::decay_t<F>;
        Fn fn(std::move(f));
        static_assert(
            std::is_void_v<SystemOutputOf<Fn>> && std::is_same_v<SystemInputOf<Fn>, NoInput>,
            "a scheduled system takes no input and returns nothing");
        NodeConfig node;
        node.type_set = system_type_label(fn);
        node.system = make_system(std::move(fn), std::move(name));
        return SystemConfigs(std::move(node));
    }
}

// A function as a system named by the function itself ("game::move_player"), where
// system(f) only knows its signature.
template <auto F>
SystemConfigs system(std::string name = {}) {
    NodeConfig node =
        system(F, name.empty() ? std::string(function_name<F>()) : std::move(name)).take();
    node.type_set = system_type_label(+F, function_name<F>());
    return SystemConfigs(std::move(node));
}

template <typename... F>
SystemConfigs group(F... fs) {
    NodeConfig node;
    (node.children.push_back(system(std::move(fs)).take()), ...);
    return SystemConfigs(std::move(node));
}
template <typename... F>
SystemConfigs chain(F... fs) {
    return group(std::move(fs)...).chain();
}

struct SetConfig {
    Label set;
    std::vector<Label> parents, before, after;
    std::vector<Condition> conditions;
};

class SetConfigs {
public:
    explicit SetConfigs(std::vector<SetConfig> sets) : sets_(std::move(sets)) {}

    template <LabelLike L>
    SetConfigs in_set(const L& parent) && {
        for (auto& s : sets_) s.parents.push_back(label_of(parent));
        return std::move(*this);
    }
    template <typename X>
    SetConfigs before(const X& x) && {
        for (auto& s : sets_) s.before.push_back(order_label(x));
        return std::move(*this);
    }
    template <typename X>
    SetConfigs after(const X& x) && {
        for (auto& s : sets_) s.after.push_back(order_label(x));
        return std::move(*this);
    }
    // A condition shared by every set named here.
    template <typename C>
    SetConfigs run_if(C c) && {
        if (sets_.size() == 1) {
            sets_[0].conditions.push_back(make_condition(std::move(c)));
        } else {
            shared_conditions_.push_back(make_condition(std::move(c)));
        }
        return std::move(*this);
    }
    SetConfigs chain() && {
        for (std::size_t i = 1; i < sets_.size(); ++i) sets_[i].after.push_back(sets_[i - 1].set);
        return std::move(*this);
    }
    std::vector<SetConfig>& sets() { return sets_; }
    std::vector<Condition>& shared_conditions() { return shared_conditions_; }

private:
    std::vector<SetConfig> sets_;
    std::vector<Condition> shared_conditions_;
};

template <LabelLike... L>
SetConfigs sets(const L&... labels) {
    std::vector<SetConfig> v;
    (v.push_back(SetConfig{label_of(labels), {}, {}, {}, {}}), ...);
    return SetConfigs(std::move(v));
}
template <LabelLike L>
SetConfigs set(const L& label) {
    return sets(label);
}

}  // namespace korvath::platform
