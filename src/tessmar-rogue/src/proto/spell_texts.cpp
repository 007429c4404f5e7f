#include "tessmar/rogue/proto/spell_texts.hpp"

#include <mutex>
#include <vector>

namespace tessmar::rogue::proto {
namespace {

// The registry only grows: a text keeps its id while the process lives.
struct Registry {
    std::mutex lock;
    std::vector<std::string> texts;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

uint32_t effect_text_spell_id(std::string_view text) {
    auto& r = registry();
    std::lock_guard guard(r.lock);
    for (size_t i = 0; i < r.texts.size(); ++i)
        if (r.texts[i] == text) return FIRST_TEXT_SPELL_ID + static_cast<uint32_t>(i);
    r.texts.emplace_back(text);
    return FIRST_TEXT_SPELL_ID + static_cast<uint32_t>(r.texts.size() - 1);
}

std::optional<std::string> effect_text_for_spell(uint32_t spell_id) {
    if (spell_id < FIRST_TEXT_SPELL_ID) return std::nullopt;
    auto& r = registry();
    std::lock_guard guard(r.lock);
    size_t index = spell_id - FIRST_TEXT_SPELL_ID;
    if (index >= r.texts.size()) return std::nullopt;
    return r.texts[index];
}

}  // namespace tessmar::rogue::proto
