#pragma once
// Run conditions: read-only systems that answer whether a system or set runs this time.
// A condition whose parameters cannot be fetched answers no.
//
//   .run_if(resource_exists<Hold>()), .run_if(not_(resource_exists<Hold>()))
//   .run_if(or_(in_state(S::A), in_state(S::B))), .run_if(on_message<Lost>())

#include <memory>
#include <optional>
#include <utility>

#include "korvath/platform/config.hpp"
#include "korvath/platform/system.hpp"

namespace korvath::platform {

namespace detail {
class CombinedCondition final : public System<NoInput, bool> {
public:
    enum class Op { And, Or, Not };
    CombinedCondition(Op op, Condition a, Condition b)
        : op_(op), a_(std::move(a)), b_(std::move(b)) {
        meta_.name =
            b_ ? fmt::format("{}({}, {})", op_ == Op::And ? "and" : "or", a_->name(), b_->name())
               : fmt::format("not({})", a_->name());
    }
    void initialize(World& world) override {
        a_->initialize(world);
        if (b_) b_->initialize(world);
        meta_.access = a_->access();
        if (b_) meta_.access.merge(b_->access());
        world_id_ = world.id();
    }
    std::optional<ParamError> validate(World&) override { return {}; }
    bool run(NoInput, World& world) override {
        switch (op_) {
            case Op::Not: return !eval(*a_, world);
            case Op::And: return eval(*a_, world) && eval(*b_, world);
            case Op::Or: return eval(*a_, world) || eval(*b_, world);
        }
        return false;
    }
    void apply_deferred(World&) override {}

private:
    static bool eval(System<NoInput, bool>& c, World& world) {
        if (c.validate(world)) return false;
        return c.run(NoInput{}, world);
    }
    Op op_;
    Condition a_, b_;
};
}  // namespace detail

template <typename A, typename B>
Condition and_(A a, B b) {
    return std::make_unique<detail::CombinedCondition>(detail::CombinedCondition::Op::And,
                                                       make_condition(std::move(a)),
                                                       make_condition(std::move(b)));
}
template <typename A, typename B>
Condition or_(A a, B b) {
    return std::make_unique<detail::CombinedCondition>(detail::CombinedCondition::Op::Or,
                                                       make_condition(std::move(a)),
                                                       make_condition(std::move(b)));
}
template <typename A>
Condition not_(A a) {
    return std::make_unique<detail::CombinedCondition>(detail::CombinedCondition::Op::Not,
                                                       make_condition(std::move(a)), nullptr);
}

template <typename T>
auto resource_exists() {
    return [](std::optional<Res<T>> r) { return r.has_value(); };
}
template <typename T>
auto resource_absent() {
    return [](std::optional<Res<T>> r) { return !r.has_value(); };
}
template <typename T>
auto resource_changed() {
    return [](std::optional<Res<T>> r) { return r && r->is_changed(); };
}

}  // namespace korvath::platform
