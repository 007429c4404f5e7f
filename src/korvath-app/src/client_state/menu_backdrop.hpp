#pragma once
// The menu backdrop's process-wide record: written by the menu backdrop and the world map,
// read by the systems that decide whether the live world shows outside a world session.

#include <cstdint>

namespace korvath::app::client_state {

struct MenuBackdrop {
    std::uint32_t mode_word = 0;  // the backdrop's mode; UI run conditions test its low byte
    bool wants_world = false;     // asks for the live world outside a world session
};

// Each call locks the record for the one read or write.
bool backdrop_wants_world();
std::uint32_t global_mode_word_get();
void backdrop_update(const MenuBackdrop& value);

// Test seam: restores the record the guard found when it goes.
class ScopedMenuBackdrop {
public:
    ScopedMenuBackdrop();
    ~ScopedMenuBackdrop();
    ScopedMenuBackdrop(const ScopedMenuBackdrop&) = delete;
    ScopedMenuBackdrop& operator=(const ScopedMenuBackdrop&) = delete;

private:
    MenuBackdrop saved_;
};

}  // namespace korvath::app::client_state
