#include "local_state/archive_locale.hpp"

#include "ui_script/reference_ui.hpp"

namespace korvath::app::local_state {

std::string archive_locale_text(const formats::GameData& data) {
    if (data.archives.empty()) return {};
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((data.locale_code >> shift) & 0xFF);
        if (c == '\0' && text.empty()) continue;
        text.push_back(c);
    }
    return text;
}

std::string archive_locale_text() {
    return archive_locale_text(ui_script::reference_ui::ui_patch_chain());
}

}  // namespace korvath::app::local_state
