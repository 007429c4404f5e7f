#pragma once
// The process-wide registry of effect texts that have no spell in the client's tables: each
// distinct text gets a spell id of its own from 0xF00000 up, kept for the life of the process,
// so the server's item records can name it and the client's tooltips can show it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessmar::rogue::proto {

inline constexpr uint32_t FIRST_TEXT_SPELL_ID = 0xF00000;

// The text's id, the text added at the end when it is new. Exact comparison.
uint32_t effect_text_spell_id(std::string_view text);
// A copy of the text of a registered id; none below FIRST_TEXT_SPELL_ID or past the end.
std::optional<std::string> effect_text_for_spell(uint32_t spell_id);

}  // namespace tessmar::rogue::proto
