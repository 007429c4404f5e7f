#include "korvath/platform/sdl/window_plugin.hpp"

#include <SDL.h>

#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "korvath/core/log.hpp"
#include "korvath/platform/app.hpp"
#include "korvath/platform/input.hpp"
#include "window/keys.hpp"

namespace korvath::platform::sdl {

namespace {

auto& log() {
    static auto& l = korvath::log::logger("korvath_platform::window");
    return l;
}

// What was last handed to SDL for a window, to pass on later changes of the component.
struct Applied {
    std::string title;
    WindowMode mode = WindowMode::Windowed;
    std::uint32_t width = 0, height = 0;  // physical
};

// The SDL side of the windows; main thread only.
struct SdlBackend {
    bool video = false;
    std::unordered_map<std::uint32_t, Entity> by_id;
    std::unordered_map<Entity, SDL_Window*> windows;
    std::unordered_map<Entity, Applied> applied;

    SdlBackend() = default;
    SdlBackend(SdlBackend&& o) noexcept
        : video(std::exchange(o.video, false)),
          by_id(std::move(o.by_id)),
          windows(std::move(o.windows)),
          applied(std::move(o.applied)) {}
    SdlBackend& operator=(SdlBackend&& o) noexcept {
        std::swap(video, o.video);
        std::swap(by_id, o.by_id);
        std::swap(windows, o.windows);
        std::swap(applied, o.applied);
        return *this;
    }
    ~SdlBackend() {
        for (auto& [e, w] : windows) SDL_DestroyWindow(w);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

bool env_set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

Entity window_of(World& world, std::uint32_t id) {
    if (auto* b = world.get_resource<SdlBackend>()) {
        auto it = b->by_id.find(id);
        if (it != b->by_id.end()) return it->second;
    }
    auto primary = Query<Entity, With<PrimaryWindow>>(world).single();
    return primary ? *primary : Entity::none();
}

Window* window_component(World& world, Entity e) { return e ? world.get_mut<Window>(e) : nullptr; }

Uint32 fullscreen_flag(WindowMode mode) {
    switch (mode) {
        case WindowMode::BorderlessFullscreen: return SDL_WINDOW_FULLSCREEN_DESKTOP;
        case WindowMode::Fullscreen: return SDL_WINDOW_FULLSCREEN;
        case WindowMode::Windowed: break;
    }
    return 0;
}

// SDL sizes windows in the system's units: physical pixels divided by the system's scale
// (not the override, which only changes the logical size the application sees).
int system_width(const WindowResolution& r) {
    return int(float(r.physical_width) / r.scale_factor);
}
int system_height(const WindowResolution& r) {
    return int(float(r.physical_height) / r.scale_factor);
}

void refresh_size(World& world, Entity e, SDL_Window* sdl) {
    Window* w = window_component(world, e);
    if (!w || !sdl) return;
    int lw = 0, lh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(sdl, &lw, &lh);
    SDL_GetWindowSizeInPixels(sdl, &pw, &ph);
    w->resolution.physical_width = std::uint32_t(pw);
    w->resolution.physical_height = std::uint32_t(ph);
    if (auto* b = world.get_resource<SdlBackend>()) {
        auto& a = b->applied[e];
        a.width = std::uint32_t(pw);
        a.height = std::uint32_t(ph);
    }
    if (lw > 0) {
        float scale = float(pw) / float(lw);
        if (scale != w->resolution.scale_factor) {
            w->resolution.scale_factor = scale;
            write_message(world, WindowScaleFactorChanged{e, scale});
        }
    }
}

void create_windows(World& world) {
    auto* backend = world.get_resource<SdlBackend>();
    if (!backend || !backend->video) return;
    std::vector<Entity> fresh;
    for (auto [e, w] : Query<Entity, const Window>(world))
        if (!backend->windows.count(e)) fresh.push_back(e);
    for (Entity e : fresh) {
        const Window& w = *world.get<Window>(e);
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | w.backend_flags | fullscreen_flag(w.mode);
        if (w.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (!w.visible) flags |= SDL_WINDOW_HIDDEN;
        SDL_Window* sdl =
            SDL_CreateWindow(w.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             system_width(w.resolution), system_height(w.resolution), flags);
        if (!sdl) {
            log().error("cannot create window \"{}\": {}", w.title, SDL_GetError());
            world.despawn(e);
            continue;
        }
        backend->windows[e] = sdl;
        backend->by_id[SDL_GetWindowID(sdl)] = e;
        backend->applied[e] = Applied{w.title, w.mode, 0, 0};
        refresh_size(world, e, sdl);
    }
    // Changes made to the components since they were last applied.
    for (auto& [e, sdl] : backend->windows) {
        const Window* w = world.get<Window>(e);
        if (!w) continue;
        Applied& a = backend->applied[e];
        if (w->title != a.title) {
            SDL_SetWindowTitle(sdl, w->title.c_str());
            a.title = w->title;
        }
        if (w->mode != a.mode) {
            if (SDL_SetWindowFullscreen(sdl, fullscreen_flag(w->mode)) != 0)
                log().warn("cannot change the window mode: {}", SDL_GetError());
            a.mode = w->mode;
        }
        if (w->mode == WindowMode::Windowed && (w->resolution.physical_width != a.width ||
                                                w->resolution.physical_height != a.height)) {
            SDL_SetWindowSize(sdl, system_width(w->resolution), system_height(w->resolution));
            refresh_size(world, e, sdl);
        }
    }
    // Windows whose entity is gone.
    std::vector<Entity> gone;
    for (auto& [e, sdl] : backend->windows)
        if (!world.has<Window>(e)) gone.push_back(e);
    for (Entity e : gone) {
        SDL_Window* sdl = backend->windows[e];
        backend->by_id.erase(SDL_GetWindowID(sdl));
        SDL_DestroyWindow(sdl);
        backend->windows.erase(e);
        backend->applied.erase(e);
        write_message(world, WindowClosed{e});
    }
}

void pump_events(World& world) {
    auto* backend = world.get_resource<SdlBackend>();
    if (!backend || !backend->video) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) translate_event(world, &ev);
}

void close_when_requested(MessageReader<WindowCloseRequested> requests, Commands commands) {
    for (const auto& r : requests.read())
        if (r.window) commands.entity(r.window).despawn();
}

void exit_on_primary_closed(Local<bool> had_primary, Query<Entity, With<PrimaryWindow>> primary,
                            MessageWriter<AppExit> exit) {
    if (!primary.is_empty()) {
        *had_primary = true;
    } else if (*had_primary) {
        *had_primary = false;
        exit.write(AppExit::success());
    }
}

}  // namespace

bool display_available() {
    return env_set("SDL_VIDEODRIVER") || env_set("DISPLAY") || env_set("WAYLAND_DISPLAY");
}

void translate_event(World& world, const void* event) {
    const SDL_Event& ev = *static_cast<const SDL_Event*>(event);
    switch (ev.type) {
        case SDL_QUIT: {
            auto primary = Query<Entity, With<PrimaryWindow>>(world).single();
            if (primary) write_message(world, WindowCloseRequested{*primary});
            break;
        }
        case SDL_WINDOWEVENT: {
            Entity e = window_of(world, ev.window.windowID);
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_CLOSE: write_message(world, WindowCloseRequested{e}); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    SDL_Window* sdl = SDL_GetWindowFromID(ev.window.windowID);
                    if (sdl) {
                        refresh_size(world, e, sdl);
                    } else if (Window* w = window_component(world, e)) {
                        w->resolution.set(float(ev.window.data1), float(ev.window.data2));
                    }
                    if (Window* w = window_component(world, e))
                        write_message(
                            world, WindowResized{e, w->resolution.width(), w->resolution.height()});
                    break;
                }
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST: {
                    bool focused = ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    if (Window* w = window_component(world, e)) w->focused = focused;
                    write_message(world, WindowFocused{e, focused});
                    if (!focused) write_message(world, KeyboardFocusLost{});
                    break;
                }
                case SDL_WINDOWEVENT_LEAVE:
                    if (Window* w = window_component(world, e)) w->cursor_position.reset();
                    break;
                default: break;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyboardInput k;
            k.key_code = sdl::key_code(ev.key.keysym.scancode);
            k.logical_key = sdl::logical_key(ev.key.keysym.sym);
            k.state = ev.type == SDL_KEYDOWN ? ButtonState::Pressed : ButtonState::Released;
            k.repeat = ev.key.repeat != 0;
            k.window = window_of(world, ev.key.windowID);
            write_message(world, std::move(k));
            break;
        }
        case SDL_TEXTINPUT:
            write_message(world, TextInput{window_of(world, ev.text.windowID), ev.text.text});
            break;
        case SDL_MOUSEMOTION: {
            Entity e = window_of(world, ev.motion.windowID);
            float x = float(ev.motion.x), y = float(ev.motion.y);
            if (Window* w = window_component(world, e)) w->cursor_position = std::pair{x, y};
            write_message(world, CursorMoved{e, x, y});
            write_message(world, MouseMotion{float(ev.motion.xrel), float(ev.motion.yrel)});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            write_message(world,
                          MouseButtonInput{sdl::mouse_button(ev.button.button),
                                           ev.type == SDL_MOUSEBUTTONDOWN ? ButtonState::Pressed
                                                                          : ButtonState::Released,
                                           window_of(world, ev.button.windowID)});
            break;
        case SDL_MOUSEWHEEL: {
            float sign = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            write_message(
                world, MouseWheel{MouseScrollUnit::Line, ev.wheel.preciseX * sign,
                                  ev.wheel.preciseY * sign, window_of(world, ev.wheel.windowID)});
            break;
        }
        default: break;
    }
}

std::uint32_t window_id(World& world, Entity window) {
    auto* b = world.get_resource<SdlBackend>();
    if (!b) return 0;
    auto it = b->windows.find(window);
    return it == b->windows.end() ? 0 : SDL_GetWindowID(it->second);
}

void* window_handle(World& world, Entity window) {
    auto* b = world.get_resource<SdlBackend>();
    if (!b) return nullptr;
    auto it = b->windows.find(window);
    return it == b->windows.end() ? nullptr : it->second;
}

void WindowPlugin::build(App& app) {
    if (!app.is_plugin_added<InputPlugin>()) {
        // The backend writes input messages; they must exist even without the input plugin.
        app.add_message<KeyboardInput>().add_message<MouseButtonInput>().add_message<MouseWheel>();
        app.add_message<MouseMotion>().add_message<CursorMoved>().add_message<TextInput>();
        app.add_message<KeyboardFocusLost>();
    }
    app.add_message<WindowCloseRequested>()
        .add_message<WindowClosed>()
        .add_message<WindowResized>()
        .add_message<WindowFocused>()
        .add_message<WindowScaleFactorChanged>();

    bool headless = !display_available();
    if (!headless && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log().warn("no usable display ({}); running headless", SDL_GetError());
        headless = true;
    }
    SdlBackend backend;
    backend.video = !headless;
    app.insert_non_send(std::move(backend));
    if (headless) {
        app.insert_resource(Headless{});
    } else if (primary_window) {
        app.world().spawn(*primary_window, PrimaryWindow{});
    }

    app.add_systems(PreUpdate{}, system([](World& w) { pump_events(w); },
                                        "korvath::platform::window::pump_events")
                                     .before(InputSystems{}));
    app.add_systems(Last{}, system([](World& w) { create_windows(w); },
                                   "korvath::platform::window::sync_windows"));
    if (close_when_requested)
        app.add_systems(Update{}, system(sdl::close_when_requested,
                                         "korvath::platform::window::close_when_requested"));
    if (exit_on_primary_closed)
        app.add_systems(PostUpdate{}, system(sdl::exit_on_primary_closed,
                                             "korvath::platform::window::exit_on_primary_closed"));
    // The first windows exist before the first frame's systems run.
    app.add_systems(PostStartup{}, system([](World& w) { create_windows(w); },
                                          "korvath::platform::window::create_first_windows"));
}

}  // namespace korvath::platform::sdl
