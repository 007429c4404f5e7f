// Phrases shared by the jewelry texts: who an effect concerns and whose hits it reacts to.

#include "tessmar/rogue/content/abilities.hpp"
#include "tessmar/rogue/jewelry/jewel_effects.hpp"
#include "tessmar/rogue/jewelry/template_fill.hpp"

namespace tessmar::rogue::jewelry {
namespace {

// The UTF-8 length of the sequence a lead byte starts (1 for a stray byte).
size_t sequence_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The upper case of a two-byte letter, itself when it has none here.
std::string upper_two_byte(char32_t c) {
    std::string out;
    if (c == 0xDF) return "SS";
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)) c -= 0x20;
    else if (c >= 0x430 && c <= 0x44F) c -= 0x20;
    else if (c >= 0x450 && c <= 0x45F) c -= 0x50;
    else if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131 && c != 0x138 && c != 0x149) c -= 1;
    append_utf8(out, c);
    return out;
}

}  // namespace

std::string capitalize_first(std::string_view text) {
    if (text.empty()) return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t len = std::min(sequence_length(lead), text.size());
    if (len == 1) {
        std::string out(text);
        if (lead >= 'a' && lead <= 'z') out[0] = static_cast<char>(lead - 'a' + 'A');
        return out;
    }
    if (len == 2) {
        const char32_t c = (static_cast<char32_t>(lead & 0x1F) << 6) | (static_cast<unsigned char>(text[1]) & 0x3F);
        return upper_two_byte(c) + std::string(text.substr(2));
    }
    return std::string(text);
}

std::string spell_who_phrase(SpellRef spell, const content::Translate& translate) {
    if (!spell) return content::translated_or(translate, "Your spells", "Your spells");
    return content::ability_display_name(content::ability_by_name(*spell), translate);
}

std::string spell_hits_phrase(const LegendaryTrigger& trigger, const content::Translate& translate) {
    const bool hits = trigger.kind == 0 || trigger.kind == 1 || trigger.kind == 5;
    const bool crits = trigger.kind == 2 || trigger.kind == 3;
    if ((hits || crits) && trigger.spell) {
        const std::string name = spell_who_phrase(trigger.spell, translate);
        return translated_filled(translate, crits ? "{spell}'s critical hits" : "{spell}'s hits", "spell", name);
    }
    const std::string_view english = crits ? "your critical hits" : "your hits";
    return content::translated_or(translate, english, english);
}

}  // namespace tessmar::rogue::jewelry
