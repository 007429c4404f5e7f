#pragma once
// Extract<Query<...>>: a query over the main world for a sub-app's ExtractSchedule, with its
// own change ticks in the main world, so Added/Changed filters and Mut/Ref ticks mean
// "since this extraction system last ran".
//
//   void extract_models(Extract<Query<Entity, const Model, Changed<Model>>> models,
//                       Commands render_commands) { for (auto [e, m] : *models) ... }

#include <optional>
#include <string>

#include "korvath/platform/app.hpp"
#include "korvath/platform/query.hpp"
#include "korvath/platform/system_param.hpp"

namespace korvath::platform {

template <typename Q>
class Extract;

template <typename... Ts>
class Extract<Query<Ts...>> {
public:
    explicit Extract(Query<Ts...> q) : query_(std::move(q)) {}
    Query<Ts...>& operator*() { return query_; }
    Query<Ts...>* operator->() { return &query_; }

private:
    Query<Ts...> query_;
};

template <typename... Ts>
struct ParamTraits<Extract<Query<Ts...>>> {
    struct State {
        std::optional<Tick> last_run;  // in the main world's ticks
    };
    static State init(World& w, SystemMeta& m) {
        claim_resource(m, type_index<MainWorld>(), false, type_name<Extract<Query<Ts...>>>(),
                       type_name<MainWorld>());
        m.access.main_thread = true;  // the main world is not shared across threads
        (void)w;
        return {};
    }
    static std::optional<ParamError> validate(State&, World& w, SystemMeta&) {
        if (w.resource_slot(type_index<MainWorld>())) return {};
        return ParamError{std::string(type_name<Extract<Query<Ts...>>>()), "",
                          "Resource does not exist"};
    }
    static Extract<Query<Ts...>> fetch(State& s, World& w, SystemMeta&, Tick) {
        World& main = *w.resource<MainWorld>();
        Tick now = main.increment_change_tick();
        Tick last = s.last_run.value_or(Tick{now.value - kMaxChangeAge});
        s.last_run = now;
        return Extract<Query<Ts...>>(Query<Ts...>(main, last, now));
    }
    static void apply(State&, World&) {}
};

}  // namespace korvath::platform
