#pragma once
// The value types of the model areas that event dispatch, frame scripts and the diagnostics
// ring keep: size changes awaiting OnSizeChanged, system messages, the diagnostics ring and
// the error values awaiting the interface's error handler.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "korvath/binding/error.hpp"
#include "korvath/ui/widgets/handles.hpp"

namespace korvath::ui {

// Text-keyed maps that are looked up with a string_view.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <typename V>
using TextKeyMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

// A frame whose size changed, by layout node id, with its new size.
struct SizeChange {
    NodeId node = 0;
    float width = 0;
    float height = 0;
    bool operator==(const SizeChange&) const = default;
};

// A system message fired as CHAT_MSG_SYSTEM: the message key and its text.
struct SystemMessage {
    std::string key;
    std::string text;
    bool operator==(const SystemMessage&) const = default;
};

// Kinds of diagnostics.
inline constexpr uint8_t kDiagError = 0;
inline constexpr uint8_t kDiagWarning = 1;
inline constexpr uint8_t kDiagNotice = 2;

struct UiDiagnostic {
    std::string text;
    uint64_t seq = 0;      // given when first noted; 1 for a model's first note
    uint32_t repeats = 1;  // times noted, saturating
    uint8_t kind = kDiagError;
};

inline constexpr size_t kDiagnosticsLimit = 256;

// The newest distinct notes, oldest first, and the last sequence number handed out.
struct DiagnosticsRing {
    std::deque<UiDiagnostic> entries;
    uint64_t last_seq = 0;
};

// A script error awaiting the error handler: a plain text or the binding layer's error value.
using PendingErrorValue = std::variant<std::string, binding::LuaError>;

}  // namespace korvath::ui
