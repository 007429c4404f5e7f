#include "net/io/character_requests.hpp"

#include <cmath>
#include <utility>

#include "korvath/core/log.hpp"
#include "korvath/protocol/opcodes.hpp"
#include "net/io/world_entry.hpp"

namespace korvath::app::net::io {
namespace {

using protocol::EventKind;
using protocol::SessionEvent;

// The rename-pending bit of a character's flags.
constexpr uint32_t CHARACTER_RENAME_PENDING = 0x4000;

// Reads until the answer `Reply` comes; what comes before it goes to `other`. A server that
// keeps sending other messages past the wait limit ends the wait with an error.
template <typename Reply, typename Other>
Result<Reply> await_reply(CharacterSelectSession& s, std::string_view request, Other other) {
    const auto since = std::chrono::steady_clock::now();
    for (;;) {
        auto message = KORVATH_TRY(protocol::try_read_session_message(s.session));
        if (message) {
            if (auto* reply = message->get_if<Reply>()) return std::move(*reply);
            other(*message);
        }
        if (std::chrono::steady_clock::now() - since >= s.context.reply_wait_limit)
            return fail(ErrorKind{}, "no answer to {} after {} s of other messages", request,
                        std::chrono::duration_cast<std::chrono::seconds>(s.context.reply_wait_limit).count());
    }
}

void drop(const protocol::ServerMessage&) {}

Result<protocol::CharEnum> list_characters(CharacterSelectSession& s) {
    KORVATH_TRY(protocol::world_session_send(s.session, protocol::CMSG_CHAR_ENUM, {}));
    return await_reply<protocol::CharEnum>(s, "CMSG_CHAR_ENUM", [&](const protocol::ServerMessage& m) {
        protocol::world_session_keep_tutorial_flags(s.session, m);
    });
}

Result<std::optional<CharacterSelectEnd>> on_list(CharacterSelectSession& s) {
    auto listed = list_characters(s);
    if (!listed) {
        (void)send_event(s, SessionEvent(EventKind::LoginValue, protocol::LoginValueEvent{s.serial}));
        return fail(std::move(listed.error()));
    }
    std::vector<std::pair<protocol::Guid, uint8_t>> races;
    races.reserve(listed->characters.size());
    for (const auto& c : listed->characters) races.emplace_back(c.guid, c.race);
    s.session.characters.clear();
    protocol::world_session_note_characters(s.session, races);
    s.characters = std::move(listed->characters);
    if (!announce_addons(s)) return std::optional<CharacterSelectEnd>(SessionFinished{});
    protocol::CharEnumEvent event{s.characters, character_select_context(s), true};
    if (!send_event(s, SessionEvent(EventKind::CharEnum, std::move(event))))
        return std::optional<CharacterSelectEnd>(SessionFinished{});
    return std::optional<CharacterSelectEnd>{};
}

// Create (operation 0) and delete (1) answer with a result code.
template <typename Reply>
Result<std::optional<CharacterSelectEnd>> on_change(CharacterSelectSession& s, uint16_t opcode,
                                                    std::string_view request, std::span<const uint8_t> body,
                                                    uint8_t operation) {
    KORVATH_TRY(protocol::world_session_send(s.session, opcode, body));
    auto reply = KORVATH_TRY(await_reply<Reply>(s, request, drop));
    auto value = static_cast<uint16_t>(operation << 8 | reply.result);
    if (!send_event(s, SessionEvent(EventKind::CharacterResult, protocol::CharacterResultEvent{value})))
        return std::optional<CharacterSelectEnd>(SessionFinished{});
    return std::optional<CharacterSelectEnd>{};
}

Result<std::optional<CharacterSelectEnd>> on_rename(CharacterSelectSession& s, const RenameCharacter& rename) {
    KORVATH_TRY(protocol::world_session_send(s.session, protocol::CMSG_CHAR_RENAME,
                                             protocol::char_rename_body(rename.guid, rename.name)));
    auto reply = KORVATH_TRY(await_reply<protocol::CharRename>(s, "CMSG_CHAR_RENAME", drop));
    protocol::CharacterRenamedEvent event{rename.guid, std::nullopt, reply.result};
    if (reply.renamed) {
        event.guid = reply.renamed->first;
        event.name = reply.renamed->second;
        if (reply.result == 0) {
            for (auto& c : s.characters) {
                if (c.guid != reply.renamed->first) continue;
                c.name = reply.renamed->second;
                c.flags &= ~CHARACTER_RENAME_PENDING;
            }
        }
    }
    if (!send_event(s, SessionEvent(EventKind::CharacterRenamed, std::move(event))))
        return std::optional<CharacterSelectEnd>(SessionFinished{});
    return std::optional<CharacterSelectEnd>{};
}

}  // namespace

bool send_event(const CharacterSelectSession& s, protocol::SessionEvent event) {
    return s.context.ends.events.send(std::move(event)).has_value();
}

protocol::LoginContextEvent character_select_context(const CharacterSelectSession& s) {
    const auto& realm = s.pick.realm;
    return protocol::LoginContextEvent{.account = realm.address,
                                       .realm = realm.name,
                                       .a = realm.realm_type,
                                       .b = realm.flags,
                                       .c = static_cast<uint32_t>(std::lround(realm.population)),
                                       .x = s.serial,
                                       .y = s.pick.generation};
}

bool announce_addons(CharacterSelectSession& s) {
    if (s.addons_sent || !s.session.addon_info) return true;
    s.addons_sent = true;
    auto addons = protocol::merge_addon_info(*s.session.addon_info, protocol::BUILTIN_ADDONS);
    return send_event(s, SessionEvent(EventKind::AddonInfoList, protocol::AddonInfoListEvent{std::move(addons)}));
}

Result<std::optional<CharacterSelectEnd>> character_request(CharacterSelectSession& s,
                                                            CharacterSelectCommand command) {
    using End = std::optional<CharacterSelectEnd>;
    return std::visit(
        [&](auto& c) -> Result<End> {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, ListCharacters>) return on_list(s);
            else if constexpr (std::is_same_v<C, CreateCharacter>)
                return on_change<protocol::CharCreate>(s, protocol::CMSG_CHAR_CREATE, "CMSG_CHAR_CREATE",
                                                       protocol::char_create_body(c.request), 0);
            else if constexpr (std::is_same_v<C, DeleteCharacter>)
                return on_change<protocol::CharDelete>(s, protocol::CMSG_CHAR_DELETE, "CMSG_CHAR_DELETE",
                                                       protocol::char_delete_body(c.guid), 1);
            else if constexpr (std::is_same_v<C, RenameCharacter>) return on_rename(s, c);
            else if constexpr (std::is_same_v<C, EnterWorld>) return enter_world(s, c.guid);
            else return End(SessionFinished{.to_login = true});
        },
        command);
}

}  // namespace korvath::app::net::io
