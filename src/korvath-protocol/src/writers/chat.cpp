// Client message writers: chat, channels and emotes.

#include "korvath/protocol/writers/chat.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the chat rows of the table.
#define KORVATH_WRITERS_CHAT
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_CHAT

Result<void> send_chat(WorldWriter& w, uint32_t chat_type, std::optional<uint32_t> language,
                       std::optional<std::string_view> target, std::string_view text) {
    BodyWriter b(10 + text.size() + (target ? target->size() : 0));
    b.u32(chat_type).u32(language.value_or(w.chat_language));
    if (chat_type == 6 || chat_type == 14) b.text(target.value_or(std::string_view{}));
    b.text(text);
    return b.send(w, CMSG_MESSAGECHAT);
}

Result<void> send_addon_message(WorldWriter& w, uint32_t chat_type, std::string_view text) {
    return BodyWriter(9 + text.size()).u32(chat_type).u32(0xFFFFFFFF).text(text).send(w, CMSG_MESSAGECHAT);
}

Result<void> send_text_emote(WorldWriter& w, uint32_t text_id, Guid target) {
    return BodyWriter(16).u32(text_id).u32(0).guid(target).send(w, CMSG_TEXT_EMOTE);
}

}  // namespace korvath::protocol
