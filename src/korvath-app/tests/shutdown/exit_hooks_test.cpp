#include <SDL.h>

#include <gtest/gtest.h>

#include "korvath/platform/ecs.hpp"
#include "korvath/platform/sdl/default_plugins.hpp"
#include "korvath/platform/sdl/window_plugin.hpp"
#include "korvath/testing/temp_dir.hpp"
#include "shutdown/alt_f4.hpp"
#include "shutdown/exit_hooks.hpp"

namespace korvath::app::shutdown {
namespace {

using namespace korvath::platform;
using korvath::testing::ScopedEnv;

template <int N>
struct Ran {
    int times = 0;
};

template <int N>
void hook(ResMut<Ran<N>> ran) {
    ++ran->times;
}

template <int... N>
void register_hooks(App& app, std::integer_sequence<int, N...>) {
    (app.init_resource<Ran<N>>(), ...);
    (shutdown_register_exit_hook(app, system<hook<N>>()), ...);
}

std::array<int, 5> runs(App& app) {
    return {app.world().resource<Ran<0>>().times, app.world().resource<Ran<1>>().times,
            app.world().resource<Ran<2>>().times, app.world().resource<Ran<3>>().times,
            app.world().resource<Ran<4>>().times};
}

TEST(ExitHooks, RunOnceInTheFrameOfTheExitMessage) {
    App app;
    register_hooks(app, std::make_integer_sequence<int, 5>{});
    app.update();
    app.update();
    EXPECT_EQ(runs(app), (std::array<int, 5>{0, 0, 0, 0, 0}));

    write_message(app.world(), AppExit::success());
    write_message(app.world(), AppExit::error(3));
    app.update();
    EXPECT_EQ(runs(app), (std::array<int, 5>{1, 1, 1, 1, 1}));
    app.update();
    EXPECT_EQ(runs(app), (std::array<int, 5>{1, 1, 1, 1, 1}));
}

SDL_Event key(SDL_Scancode sc, SDL_Keycode sym, bool repeat = false) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.scancode = sc;
    ev.key.keysym.sym = sym;
    ev.key.repeat = repeat ? 1 : 0;
    return ev;
}

TEST(AltF4, ClosesTheWindowAndRunsTheExitHooks) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    App app;
    app.add_plugins(sdl::DefaultPlugins{}, AltF4Plugin{});
    app.world().spawn(Window{}, PrimaryWindow{});
    register_hooks(app, std::make_integer_sequence<int, 5>{});

    // F4 alone, then Alt with a repeated F4: nothing.
    for (auto frame :
         {std::vector{key(SDL_SCANCODE_F4, SDLK_F4)},
          std::vector{key(SDL_SCANCODE_RALT, SDLK_RALT), key(SDL_SCANCODE_F4, SDLK_F4, true)}}) {
        for (auto ev : frame) sdl::translate_event(app.world(), &ev);
        app.update();
    }
    EXPECT_EQ(Query<const Window>(app.world()).count(), 1u);

    auto ev = key(SDL_SCANCODE_F4, SDLK_F4);
    sdl::translate_event(app.world(), &ev);
    app.set_runner([](App& a) {
        for (int frame = 0; frame < 10; ++frame) {
            a.update();
            if (auto exit = a.should_exit()) return exit->code;
        }
        return -1;
    });
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(Query<const Window>(app.world()).count(), 0u);
    EXPECT_EQ(runs(app), (std::array<int, 5>{1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace korvath::app::shutdown
