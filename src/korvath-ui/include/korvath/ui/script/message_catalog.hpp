#pragma once
// The UI message catalog: for each global string name of a UI error or notice, the surface it
// shows on (0 a chat line of its chat type, 1 UI_INFO_MESSAGE, 2 UI_ERROR_MESSAGE), its chat
// type, its sound code and its optional sound.

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvath::ui {

inline constexpr uint8_t kMessageSurfaceChat = 0;
inline constexpr uint8_t kMessageSurfaceInfo = 1;
inline constexpr uint8_t kMessageSurfaceError = 2;

struct UiMessageRow {
    std::string_view key;
    std::optional<std::string_view> sound;
    uint16_t position = 0;  // 0..464
    uint8_t sound_code = 68;
    uint8_t chat_type = 10;
    uint8_t surface = kMessageSurfaceError;

    // Bits 0-15 the position, 16-23 the sound code, 24-31 the chat type, 32-39 the surface.
    uint64_t code() const {
        return uint64_t(position) | uint64_t(sound_code) << 16 | uint64_t(chat_type) << 24 | uint64_t(surface) << 32;
    }
};

inline constexpr size_t kMessageCatalogRows = 465;

// The row whose key equals the text byte for byte, or none.
std::optional<UiMessageRow> ui_error_key_lookup(std::string_view key);

}  // namespace korvath::ui
