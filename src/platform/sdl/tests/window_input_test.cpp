#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "korvath/platform/sdl/default_plugins.hpp"
#include "korvath/testing/temp_dir.hpp"

using namespace korvath::platform;
using namespace korvath::platform::sdl;
using korvath::testing::ScopedEnv;

namespace {

// No display in CI; the tests make sure of it so that they behave the same on a desktop.
struct NoDisplay {
    ScopedEnv display{"DISPLAY", nullptr};
    ScopedEnv wayland{"WAYLAND_DISPLAY", nullptr};
    ScopedEnv driver{"SDL_VIDEODRIVER", nullptr};
};

SDL_Event key(Uint32 type, SDL_Scancode sc, SDL_Keycode sym, bool repeat = false) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.keysym.scancode = sc;
    ev.key.keysym.sym = sym;
    ev.key.repeat = repeat ? 1 : 0;
    return ev;
}

}  // namespace

TEST(Window, WithoutADisplayTheAppRunsHeadlessWithNoWindow) {
    NoDisplay no_display;
    EXPECT_FALSE(display_available());
    App app;
    app.add_plugins(DefaultPlugins{});
    app.add_systems(Update{}, [](Local<int> frames, MessageWriter<AppExit> exit) {
        if (++*frames == 3) exit.write(AppExit::success());
    });
    EXPECT_EQ(app.run(), 0);
    EXPECT_TRUE(app.world().contains_resource<Headless>());
    EXPECT_EQ(Query<const Window>(app.world()).count(), 0u);
    EXPECT_TRUE(app.world().contains_resource<ComputeTaskPool>());
}

TEST(Window, KeysAreTranslatedAndKeptInButtonInput) {
    struct Case {
        SDL_Scancode sc;
        SDL_Keycode sym;
        KeyCode code;
        Key logical;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, SDLK_a, KeyCode::KeyA, {NamedKey::None, "a"}},
        {SDL_SCANCODE_0, SDLK_0, KeyCode::Digit0, {NamedKey::None, "0"}},
        {SDL_SCANCODE_F4, SDLK_F4, KeyCode::F4, {NamedKey::F4, ""}},
        {SDL_SCANCODE_RALT, SDLK_RALT, KeyCode::AltRight, {NamedKey::Alt, ""}},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, KeyCode::Numpad0, {NamedKey::None, "0"}},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KeyCode::Escape, {NamedKey::Escape, ""}},
        {SDL_SCANCODE_F24, SDLK_F24, KeyCode::F24, {NamedKey::Unidentified, ""}},
        // A layout where the key types a non-ASCII character.
        {SDL_SCANCODE_SEMICOLON,
         SDL_Keycode(0xF6),
         KeyCode::Semicolon,
         {NamedKey::None, "\xC3\xB6"}},
    };
    NoDisplay no_display;
    App app;
    app.add_plugins(DefaultPlugins{});
    for (const auto& c : cases) {
        SDL_Event down = key(SDL_KEYDOWN, c.sc, c.sym);
        translate_event(app.world(), &down);
        app.update();
        auto& keys = app.world().resource<ButtonInput<KeyCode>>();
        EXPECT_TRUE(keys.just_pressed(c.code)) << int(c.sc);
        EXPECT_TRUE(keys.pressed(c.code));
        EXPECT_TRUE(app.world().resource<ButtonInput<Key>>().pressed(c.logical));
        auto& messages = app.world().resource<Messages<KeyboardInput>>();
        const KeyboardInput* last = messages.at(messages.count() - 1);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->key_code, c.code);
        EXPECT_EQ(last->logical_key, c.logical) << int(c.sc);
        SDL_Event up = key(SDL_KEYUP, c.sc, c.sym);
        translate_event(app.world(), &up);
        app.update();
        EXPECT_TRUE(keys.just_released(c.code));
        EXPECT_FALSE(keys.pressed(c.code));
        app.update();
        EXPECT_FALSE(keys.just_released(c.code));
    }
}

TEST(Window, FocusLossReleasesHeldKeysAndMouseEventsArrive) {
    NoDisplay no_display;
    App app;
    app.add_plugins(DefaultPlugins{});
    Entity win = app.world().spawn(Window{}, PrimaryWindow{});
    SDL_Event down = key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w);
    translate_event(app.world(), &down);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    translate_event(app.world(), &click);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 40;
    move.motion.y = 30;
    move.motion.xrel = 4;
    translate_event(app.world(), &move);
    app.update();
    EXPECT_TRUE(app.world().resource<ButtonInput<KeyCode>>().pressed(KeyCode::KeyW));
    EXPECT_TRUE(app.world().resource<ButtonInput<MouseButton>>().just_pressed(MouseButton::Right));
    ASSERT_TRUE(app.world().get<Window>(win)->cursor_position);
    EXPECT_EQ(app.world().get<Window>(win)->cursor_position->first, 40);
    const CursorMoved* moved = app.world().resource<Messages<CursorMoved>>().at(0);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->window, win);  // unknown SDL window ids fall back to the primary window

    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    translate_event(app.world(), &lost);
    app.update();
    EXPECT_FALSE(app.world().resource<ButtonInput<KeyCode>>().pressed(KeyCode::KeyW));
    EXPECT_FALSE(app.world().get<Window>(win)->focused);
}

// Alt+F4: keyboard messages read up to the first unrepeated F4 press; the rest waits.
TEST(Window, ACloseRequestClosesThePrimaryWindowAndEndsTheLoop) {
    NoDisplay no_display;
    App app;
    app.add_plugins(DefaultPlugins{});
    app.world().spawn(Window{}, PrimaryWindow{});
    struct Requests {
        int n = 0;
    };
    app.init_resource<Requests>();
    app.add_systems(PreUpdate{},
                    system([](MessageReader<KeyboardInput> keys, Res<ButtonInput<KeyCode>> held,
                              Query<Entity, With<Window>> windows,
                              MessageWriter<WindowCloseRequested> close, ResMut<Requests> r) {
                        bool alt = held->any_pressed({KeyCode::AltLeft, KeyCode::AltRight});
                        if (!keys.read_until([](const KeyboardInput& k) {
                                return k.key_code == KeyCode::F4 &&
                                       k.state == ButtonState::Pressed && !k.repeat;
                            }))
                            return;
                        if (!alt) return;
                        if (auto w = windows.single()) {
                            close.write(WindowCloseRequested{*w});
                            r->n++;
                        }
                    }).after(InputSystems{}));
    for (auto ev : {key(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT),
                    key(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4, true)}) {
        translate_event(app.world(), &ev);
    }
    app.update();
    EXPECT_EQ(app.world().resource<Requests>().n, 0);  // a repeat does nothing
    for (auto ev :
         {key(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4), key(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4)})
        translate_event(app.world(), &ev);
    app.set_runner([](App& a) {
        for (int frame = 0; frame < 10; ++frame) {
            a.update();
            if (auto exit = a.should_exit()) return exit->code + 100;
        }
        return -1;
    });
    EXPECT_EQ(app.run(), 100);  // success, seen by the runner
    EXPECT_EQ(app.world().resource<Requests>().n, 1);
    EXPECT_EQ(Query<const Window>(app.world()).count(), 0u);
}

// SDL's offscreen video driver gives real SDL windows without a display.
TEST(Window, RealWindowsThroughTheOffscreenDriver) {
    NoDisplay no_display;
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    App app;
    WindowPlugin window;
    window.primary_window->title = "test";
    window.primary_window->resolution.physical_width = 320;
    window.primary_window->resolution.physical_height = 200;
    app.add_plugins(TaskPoolPlugin{}, TimePlugin{}, InputPlugin{}, window);
    if (app.world().contains_resource<Headless>()) GTEST_SKIP() << "no offscreen driver";
    app.update();
    auto primary = Query<Entity, With<PrimaryWindow>>(app.world()).single();
    if (!primary) GTEST_SKIP() << "the offscreen driver could not make a window";
    Entity win = *primary;
    ASSERT_NE(window_handle(app.world(), win), nullptr);
    EXPECT_EQ(app.world().get<Window>(win)->resolution.physical_width, 320u);

    // Events come through the backend's pump.
    SDL_Event down = key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE);
    down.key.windowID = window_id(app.world(), win);
    SDL_PushEvent(&down);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = down.key.windowID;
    std::strcpy(text.text.text, "\xC3\xA9t\xC3\xA9");
    SDL_PushEvent(&text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = down.key.windowID;
    wheel.wheel.preciseY = -1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&wheel);
    app.update();
    EXPECT_TRUE(app.world().resource<ButtonInput<KeyCode>>().just_pressed(KeyCode::Space));
    const TextInput* typed = app.world().resource<Messages<TextInput>>().at(0);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->text, "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(typed->window, win);
    const MouseWheel* scrolled = app.world().resource<Messages<MouseWheel>>().at(0);
    ASSERT_TRUE(scrolled);
    EXPECT_EQ(scrolled->y, 1.5f);  // flipped back to the usual direction

    // A title change reaches SDL.
    app.world().get_mut<Window>(win)->title = "renamed";
    app.update();
    EXPECT_STREQ(SDL_GetWindowTitle(static_cast<SDL_Window*>(window_handle(app.world(), win))),
                 "renamed");

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = window_id(app.world(), win);
    SDL_PushEvent(&close);
    app.update();
    EXPECT_FALSE(app.world().is_alive(win));
    auto exit = app.should_exit();
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->code, 0);
    app.update();  // the SDL window goes at the end of the frame
    EXPECT_EQ(window_handle(app.world(), win), nullptr);
}
