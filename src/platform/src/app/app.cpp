#include "korvath/platform/app.hpp"

#include "korvath/core/log.hpp"

namespace korvath::platform {

namespace {
std::uint64_t function_key(void (*fn)(App&)) {
    return (std::uint64_t(1) << 63) | std::uint64_t(reinterpret_cast<std::uintptr_t>(fn));
}
std::string function_plugin_name(void (*fn)(App&)) {
    return fmt::format("plugin@{}", reinterpret_cast<const void*>(fn));
}

class FunctionPointerPlugin final : public Plugin {
public:
    FunctionPointerPlugin(void (*fn)(App&), std::string name) : fn_(fn), name_(std::move(name)) {}
    void build(App& app) override { fn_(app); }
    std::string name() const override { return name_; }

private:
    void (*fn_)(App&);
    std::string name_;
};
}  // namespace

PluginGroupBuilder& PluginGroupBuilder::add(void (*fn)(App&)) {
    auto name = function_plugin_name(fn);
    entries_.push_back(
        Entry{function_key(fn), name, std::make_unique<FunctionPointerPlugin>(fn, name), true});
    return *this;
}

SubApp::SubApp(Label update_schedule)
    : world_(std::make_unique<World>()), update_schedule_(std::move(update_schedule)) {
    world_->resource<Schedules>().entry(label_of(ExtractSchedule{}));
    world_->resource<Schedules>().entry(update_schedule_);
}

void SubApp::update(World& main) {
    World& w = *world_;
    w.insert_resource(MainWorld{&main});
    w.try_run_schedule(label_of(ExtractSchedule{}));
    w.remove_resource<MainWorld>();
    w.try_run_schedule(update_schedule_);
    w.flush();
    w.check_change_ticks();
    w.set_last_change_tick(w.increment_change_tick());
}

App::App() : world_(std::make_unique<World>()) {
    platform::add_message<AppExit>(*world_);
    for (const Label& l :
         {label_of(PreStartup{}), label_of(Startup{}), label_of(PostStartup{}), label_of(First{}),
          label_of(PreUpdate{}), label_of(StateTransition{}), label_of(Update{}),
          label_of(PostUpdate{}), label_of(Last{}), label_of(ExtractSchedule{})})
        world_->resource<Schedules>().entry(l);
    for (const Label& l : {label_of(First{}), label_of(PreUpdate{}), label_of(Update{}),
                           label_of(PostUpdate{}), label_of(Last{}), label_of(ExtractSchedule{})})
        world_->resource<Schedules>().entry(l).set_executor(ExecutorKind::MultiThreaded);
    add_systems(First{}, system([](World& w) { update_messages(w); }, "update_messages"));
}

App::~App() {
    // Plugins may own things the worlds' systems refer to; the worlds go first.
    sub_apps_.clear();
    world_.reset();
    plugins_.clear();
}

void App::add_boxed(std::uint64_t key, std::string name, std::unique_ptr<Plugin> plugin) {
    if (plugins_state_ == PluginsState::Finished || plugins_state_ == PluginsState::Cleaned)
        fatal("Plugins cannot be added after App::cleanup() or App::finish() has been called.");
    if (plugin->is_unique() && !plugin_keys_.insert(key).second)
        fatal("Error adding plugin {}: : plugin was already added in application", name);
    Plugin* p = plugin.get();
    plugins_.push_back(std::move(plugin));
    plugin_names_.push_back(std::move(name));
    ++building_;
    p->build(*this);
    --building_;
}

void App::add_function_plugin(void (*fn)(App&)) {
    auto name = function_plugin_name(fn);
    add_boxed(function_key(fn), name, std::make_unique<FunctionPointerPlugin>(fn, name));
}

void App::add_group(PluginGroupBuilder group) {
    korvath::log::logger("korvath_platform::app")
        .debug("adding plugin group {} ({} plugins)", group.name(), group.size());
    for (auto& e : group.entries_)
        if (e.enabled) add_boxed(e.key, std::move(e.name), std::move(e.plugin));
}

void App::finish() {
    if (plugins_state_ != PluginsState::Adding) return;
    for (bool all = false; !all;) {
        all = true;
        for (std::size_t i = 0; i < plugins_.size(); ++i) all = plugins_[i]->ready(*this) && all;
        if (!all) std::this_thread::yield();
    }
    plugins_state_ = PluginsState::Ready;
    for (std::size_t i = 0; i < plugins_.size(); ++i) plugins_[i]->finish(*this);
    plugins_state_ = PluginsState::Finished;
}

void App::cleanup() {
    if (plugins_state_ == PluginsState::Cleaned) return;
    finish();
    for (std::size_t i = 0; i < plugins_.size(); ++i) plugins_[i]->cleanup(*this);
    plugins_state_ = PluginsState::Cleaned;
}

void App::update() {
    World& w = *world_;
    if (!started_) {
        started_ = true;
        w.try_run_schedule(label_of(StateTransition{}));
        w.try_run_schedule(label_of(PreStartup{}));
        w.try_run_schedule(label_of(Startup{}));
        w.try_run_schedule(label_of(PostStartup{}));
    }
    w.try_run_schedule(label_of(First{}));
    w.try_run_schedule(label_of(PreUpdate{}));
    w.try_run_schedule(label_of(StateTransition{}));
    w.try_run_schedule(label_of(Update{}));
    w.try_run_schedule(label_of(PostUpdate{}));
    w.try_run_schedule(label_of(Last{}));
    w.try_run_schedule(label_of(ExtractSchedule{}));
    w.flush();
    for (auto& [label, sub] : sub_apps_) sub->update(w);
    w.check_change_ticks();
    w.set_last_change_tick(w.increment_change_tick());
}

App& App::set_runner(std::function<int(App&)> runner) {
    runner_ = std::move(runner);
    return *this;
}

std::optional<AppExit> App::should_exit() {
    auto* messages = world_->get_resource<Messages<AppExit>>();
    if (!messages) return std::nullopt;
    std::optional<AppExit> out;
    exit_cursor_.read_each(*messages, [&](const AppExit& e) {
        if (!out || (!out->is_error() && e.is_error())) out = e;
    });
    return out;
}

int App::run() {
    cleanup();
    if (runner_) {
        auto runner = std::move(runner_);
        return runner(*this);
    }
    for (;;) {
        update();
        if (auto exit = should_exit()) return exit->code;
    }
}

}  // namespace korvath::platform
