#include "client_state/menu_backdrop.hpp"

#include <mutex>

namespace korvath::app::client_state {

namespace {

struct BackdropCell {
    std::mutex mutex;
    MenuBackdrop value;
};

BackdropCell& cell() {
    static BackdropCell c;  // process-wide: the menu backdrop's record
    return c;
}

MenuBackdrop read() {
    auto& c = cell();
    std::lock_guard lock(c.mutex);
    return c.value;
}

}  // namespace

bool backdrop_wants_world() { return read().wants_world; }

std::uint32_t global_mode_word_get() { return read().mode_word; }

void backdrop_update(const MenuBackdrop& value) {
    auto& c = cell();
    std::lock_guard lock(c.mutex);
    c.value = value;
}

ScopedMenuBackdrop::ScopedMenuBackdrop() : saved_(read()) {}

ScopedMenuBackdrop::~ScopedMenuBackdrop() { backdrop_update(saved_); }

}  // namespace korvath::app::client_state
