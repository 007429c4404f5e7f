#pragma once
// The body writer every world packet builder starts from, and the encodings several of them
// share: counted texts and the spell target block.

#include <string_view>

#include "korvath/protocol/writers/body.hpp"
#include "tessmar/rogue/proto/spells.hpp"
#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::proto {

using korvath::protocol::BodyWriter;

// Room for 32 bytes first: the fixed-size answers allocate once.
inline BodyWriter packet_body() { return BodyWriter(32); }

inline WorldPacket packet_finish(uint16_t opcode, BodyWriter& w) { return {opcode, std::move(w.bytes())}; }

// u32 byte length plus 1, then the text and a 0 byte. The text stops at an inner 0 byte, as
// every text of the writer does, so the length always matches the bytes written.
inline BodyWriter& write_counted_text(BodyWriter& w, std::string_view text) {
    text = text.substr(0, text.find('\0'));
    return w.u32(static_cast<uint32_t>(text.size() + 1)).text(text);
}

BodyWriter& write_spell_target(BodyWriter& w, const SpellTarget& target);

}  // namespace tessmar::rogue::proto
