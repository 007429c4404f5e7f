#pragma once
// The application: a world, its schedules and the plugins that fill them.
//
//   App app;
//   app.add_plugins(DefaultPlugins{}).add_plugins(NetPlugin{true});
//   app.add_systems(Update, system(move_player).in_set(FramePhase::Input));
//   return app.run();   // the exit code
//
// Each frame runs First, PreUpdate, StateTransition, Update, PostUpdate, Last and then the
// render extraction schedule; before the first frame the initial state transition runs,
// then PreStartup, Startup and PostStartup. A plugin is built once, when added, in add
// order; adding a plugin type twice, or any plugin after finish, stops the program.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "korvath/platform/condition.hpp"
#include "korvath/platform/config.hpp"
#include "korvath/platform/message.hpp"
#include "korvath/platform/observer.hpp"
#include "korvath/platform/one_shot.hpp"
#include "korvath/platform/plugin.hpp"
#include "korvath/platform/schedule.hpp"
#include "korvath/platform/state.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::platform {

// The main schedules.
struct PreStartup {};
struct Startup {};
struct PostStartup {};
struct First {};
struct PreUpdate {};
struct Update {};
struct PostUpdate {};
struct Last {};
struct ExtractSchedule {};

// Written to end the main loop; the first error code wins, else success (0).
struct AppExit {
    int code = 0;
    static AppExit success() { return {0}; }
    static AppExit error(int code = 1) { return {code == 0 ? 1 : code}; }
    bool is_error() const { return code != 0; }
};

// An ordered list of plugins, added in one step in this order.
class PluginGroupBuilder {
public:
    explicit PluginGroupBuilder(std::string group_name) : name_(std::move(group_name)) {}

    template <typename P>
    PluginGroupBuilder& add(P plugin) {
        entries_.push_back(Entry{type_index<P>(), plugin_name(plugin),
                                 std::make_unique<P>(std::move(plugin)), true});
        return *this;
    }
    PluginGroupBuilder& add(void (*fn)(App&));
    // Replaces the entry of the same type, keeping its place.
    template <typename P>
    PluginGroupBuilder& set(P plugin) {
        for (auto& e : entries_) {
            if (e.key == type_index<P>()) {
                e.plugin = std::make_unique<P>(std::move(plugin));
                return *this;
            }
        }
        fatal("{} does not exist in this PluginGroup", type_name<P>());
    }
    template <typename P>
    PluginGroupBuilder& disable() {
        for (auto& e : entries_) {
            if (e.key == type_index<P>()) {
                e.enabled = false;
                return *this;
            }
        }
        fatal("Cannot disable a plugin that does not exist.");
    }
    const std::string& name() const { return name_; }
    std::size_t size() const { return entries_.size(); }

    template <typename P>
    static std::string plugin_name(const P& p) {
        auto n = p.name();
        return n.empty() ? std::string(type_name<P>()) : n;
    }

private:
    friend class App;
    struct Entry {
        std::uint64_t key;
        std::string name;
        std::unique_ptr<Plugin> plugin;
        bool enabled;
    };
    std::string name_;
    std::vector<Entry> entries_;
};

// A type that gives its plugin list through `PluginGroupBuilder build()`.
template <typename G>
concept PluginGroup = requires(G g) {
    { g.build() } -> std::same_as<PluginGroupBuilder>;
};

enum class PluginsState { Adding, Ready, Finished, Cleaned };

// A world of its own updated after each main frame, such as the render world: first its
// ExtractSchedule runs with the main world reachable through the MainWorld resource (read
// it, do not change it), then its update schedule.
struct MainWorld {
    World* world;
    World& operator*() const { return *world; }
    World* operator->() const { return world; }
};

class SubApp {
public:
    explicit SubApp(Label update_schedule);
    World& world() { return *world_; }
    const Label& update_schedule() const { return update_schedule_; }
    template <typename L>
    Schedule& schedule(const L& schedule_label) {
        return world_->resource<Schedules>().entry(label_of(schedule_label));
    }
    // Extraction and update, after the main frame.
    void update(World& main);

private:
    std::unique_ptr<World> world_;
    Label update_schedule_;
};

class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    World& world() { return *world_; }

    // ---- plugins ---------------------------------------------------------------------------
    // Plugins, groups and `void(App&)` functions, built in argument order.
    template <typename... P>
    App& add_plugins(P... plugins) {
        (add_one(std::move(plugins)), ...);
        return *this;
    }
    template <typename P>
    bool is_plugin_added() const {
        return plugin_keys_.count(type_index<P>()) != 0;
    }
    PluginsState plugins_state() const { return plugins_state_; }
    // The names of the plugins added so far, in build order (groups as their members).
    const std::vector<std::string>& plugin_names() const { return plugin_names_; }
    // Waits for every plugin to be ready, then runs finish() and cleanup() of all in order.
    void finish();
    void cleanup();

    // ---- systems, sets, schedules ------------------------------------------------------------
    template <typename L, typename C>
    App& add_systems(const L& schedule_label, C configs) {
        schedule(schedule_label).add_systems(system(std::move(configs)));
        return *this;
    }
    template <typename L>
    App& configure_sets(const L& schedule_label, SetConfigs configs) {
        schedule(schedule_label).configure_sets(std::move(configs));
        return *this;
    }
    // The schedule of a label, made when missing.
    template <typename L>
    Schedule& schedule(const L& schedule_label) {
        return world_->resource<Schedules>().entry(label_of(schedule_label));
    }
    template <typename L>
    App& set_executor(const L& schedule_label, ExecutorKind kind) {
        schedule(schedule_label).set_executor(kind);
        return *this;
    }

    // ---- resources, messages, states, observers, one-shot systems ----------------------------
    template <typename T>
    App& insert_resource(T value) {
        world_->insert_resource(std::move(value));
        return *this;
    }
    template <typename T>
    App& insert_resource_if_absent(T value) {
        world_->insert_resource_if_absent(std::move(value));
        return *this;
    }
    template <typename T>
    App& init_resource() {
        world_->init_resource<T>();
        return *this;
    }
    template <typename T>
    App& insert_non_send(T value) {
        world_->insert_non_send(std::move(value));
        return *this;
    }
    template <typename T>
    App& add_message() {
        platform::add_message<T>(*world_);
        return *this;
    }
    template <typename S>
    App& insert_state(S initial) {
        platform::insert_state<S>(*world_, initial);
        return *this;
    }
    template <typename S>
    App& init_state() {
        if (!world_->contains_resource<State<S>>()) platform::insert_state<S>(*world_, S{});
        return *this;
    }
    template <typename F>
    App& add_observer(F f) {
        platform::add_observer(*world_, std::move(f));
        return *this;
    }
    template <typename F>
    SystemId register_system(F f, std::string name = {}) {
        return platform::register_system(*world_, std::move(f), std::move(name));
    }

    // ---- running -------------------------------------------------------------------------------
    // One frame (the first also runs the start-up schedules).
    void update();
    // Finishes the plugins and hands control to the runner; returns the exit code.
    int run();
    App& set_runner(std::function<int(App&)> runner);

    // Sub-applications, updated in insertion order after each main frame.
    template <typename L>
    SubApp& insert_sub_app(const L& name, SubApp sub) {
        sub_apps_.emplace_back(label_of(name), std::make_unique<SubApp>(std::move(sub)));
        return *sub_apps_.back().second;
    }
    template <typename L>
    SubApp* sub_app(const L& name) {
        for (auto& [l, s] : sub_apps_)
            if (l == label_of(name)) return s.get();
        return nullptr;
    }
    // The exit asked for by AppExit messages since the last look.
    std::optional<AppExit> should_exit();

private:
    template <typename P>
    void add_one(P plugin) {
        if constexpr (PluginGroup<P>) {
            add_group(plugin.build());
        } else if constexpr (std::is_convertible_v<P, void (*)(App&)>) {
            add_function_plugin(static_cast<void (*)(App&)>(plugin));
        } else {
            static_assert(std::is_base_of_v<Plugin, P>, "not a plugin, group or function");
            add_boxed(type_index<P>(), PluginGroupBuilder::plugin_name(plugin),
                      std::make_unique<P>(std::move(plugin)));
        }
    }
    void add_boxed(std::uint64_t key, std::string name, std::unique_ptr<Plugin> plugin);
    void add_function_plugin(void (*fn)(App&));
    void add_group(PluginGroupBuilder group);

    std::unique_ptr<World> world_;
    std::vector<std::unique_ptr<Plugin>> plugins_;
    std::unordered_set<std::uint64_t> plugin_keys_;
    std::vector<std::string> plugin_names_;
    std::vector<std::function<void(App&)>> function_plugins_;
    PluginsState plugins_state_ = PluginsState::Adding;
    int building_ = 0;
    bool started_ = false;
    std::function<int(App&)> runner_;
    MessageCursor<AppExit> exit_cursor_;
    std::vector<std::pair<Label, std::unique_ptr<SubApp>>> sub_apps_;
};

}  // namespace korvath::platform
