#include <limits>

#include "korvath/ui/events/script_errors.hpp"

namespace korvath::ui {

void ui_diag_note(DiagnosticsRing& ring, uint8_t kind, std::string_view text) {
    for (UiDiagnostic& entry : ring.entries) {
        if (entry.kind != kind || entry.text != text) continue;
        if (entry.repeats != std::numeric_limits<uint32_t>::max()) ++entry.repeats;
        return;
    }
    ++ring.last_seq;
    if (ring.entries.size() >= kDiagnosticsLimit) ring.entries.pop_front();
    ring.entries.push_back(UiDiagnostic{std::string(text), ring.last_seq, 1, kind});
}

void ui_diag_warn(const Lua& lua, std::string_view text) {
    ui_diag_note(lua_ui_model_mut(lua)->diagnostics, kDiagWarning, text);
}

void ui_diag_notice(const Lua& lua, std::string_view text) {
    ui_diag_note(lua_ui_model_mut(lua)->diagnostics, kDiagNotice, text);
}

}  // namespace korvath::ui
