#pragma once
// Chat lines, centre-screen notices and sounds of the built-in server.

#include <cstdint>
#include <string_view>

#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::proto {

WorldPacket build_chat_system(std::string_view text);
WorldPacket build_chat_monster_yell(Guid sender, std::string_view sender_name, std::string_view text);
// The client fills the text's "%s" with the speaker name.
WorldPacket build_chat_boss_emote(std::string_view speaker_name, std::string_view text);
// An add-on line: the prefix, a tab and the payload as a whisper in the add-on language.
WorldPacket build_addon_whisper(Guid sender, std::string_view prefix, std::string_view payload);
WorldPacket build_notification(std::string_view text);
WorldPacket build_play_sound(uint32_t sound_id);

}  // namespace tessmar::rogue::proto
