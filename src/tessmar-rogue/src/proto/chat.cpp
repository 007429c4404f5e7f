#include "tessmar/rogue/proto/chat.hpp"

#include <string>

#include "korvath/protocol/opcodes.hpp"
#include "proto/packet_body.hpp"

namespace tessmar::rogue::proto {

namespace kp = korvath::protocol;

namespace {

constexpr uint8_t kChatWhisper = 6;
constexpr uint8_t kChatSystem = 10;
constexpr uint8_t kChatMonsterYell = 12;
constexpr uint8_t kChatBossEmote = 90;
constexpr uint32_t kLanguageAddon = 0xFFFFFFFF;

}  // namespace

WorldPacket build_chat_system(std::string_view text) {
    auto w = packet_body();
    w.u8(kChatSystem).u32(0).u64(0);
    write_counted_text(w, text).u8(0);
    return packet_finish(kp::SMSG_MESSAGECHAT, w);
}

WorldPacket build_chat_monster_yell(Guid sender, std::string_view sender_name, std::string_view text) {
    auto w = packet_body();
    w.u8(kChatMonsterYell).u32(0).guid(sender);
    write_counted_text(w, sender_name).u64(0);
    write_counted_text(w, text).u8(0);
    return packet_finish(kp::SMSG_MESSAGECHAT, w);
}

WorldPacket build_chat_boss_emote(std::string_view speaker_name, std::string_view text) {
    auto w = packet_body();
    w.u8(kChatBossEmote).u32(0);
    write_counted_text(w, speaker_name).u64(0);
    write_counted_text(w, text).u8(0);
    return packet_finish(kp::SMSG_MESSAGECHAT, w);
}

WorldPacket build_addon_whisper(Guid sender, std::string_view prefix, std::string_view payload) {
    std::string line;
    line.reserve(prefix.size() + 1 + payload.size());
    line.append(prefix).push_back('\t');
    line.append(payload);
    auto w = packet_body();
    w.u8(kChatWhisper).u32(kLanguageAddon).guid(sender);
    write_counted_text(w, line).u8(0);
    return packet_finish(kp::SMSG_MESSAGECHAT, w);
}

WorldPacket build_notification(std::string_view text) {
    auto w = packet_body();
    w.text(text);
    return packet_finish(kp::SMSG_NOTIFICATION, w);
}

WorldPacket build_play_sound(uint32_t sound_id) {
    auto w = packet_body();
    w.u32(sound_id);
    return packet_finish(kp::SMSG_PLAY_SOUND, w);
}

}  // namespace tessmar::rogue::proto
