#include "net/io/character_select.hpp"

#include <atomic>

#include "korvath/core/log.hpp"
#include "net/io/character_requests.hpp"
#include "net/io/park_timer/park_timer.hpp"

namespace korvath::app::net::io {
namespace {

using protocol::EventKind;
using protocol::SessionEvent;

spdlog::logger& log() { return korvath::log::logger("korvath_app::net::io"); }

// Announces character select; an end when the player moved on or the main thread is gone.
std::optional<CharacterSelectEnd> announce(CharacterSelectSession& s) {
    const auto& ends = s.context.ends;
    if (ends.generation->load() != s.pick.generation) return ReturnToRealmList{};
    s.characters.clear();
    (void)ends.glue.drain();
    s.serial = session_serial_next();
    s.addons_sent = false;
    if (!announce_addons(s)) return SessionFinished{};
    if (!send_event(s, SessionEvent(EventKind::LoginContext, character_select_context(s)))) return SessionFinished{};
    s.reset_ping = true;
    log().info("net: parked at character select");
    return std::nullopt;
}

// A look at the link when no instruction came: a waiting message is read and kept.
Result<void> watch_link(CharacterSelectSession& s) {
    auto ready = protocol::connection_poll_readable(s.session.connection);
    if (!ready) return fail(ErrorKind{}, "world stream closed: {:#}", ready.error());
    if (*ready == protocol::Readiness::Nothing) return {};
    if (*ready == protocol::Readiness::Closed)
        return fail(ErrorKind{}, "world stream closed: the server ended the connection");
    auto message = KORVATH_TRY(protocol::try_read_session_message(s.session));
    if (message) protocol::world_session_keep_tutorial_flags(s.session, *message);
    return {};
}

// What a glue instruction does at character select: an end, or none to park again.
Result<std::optional<CharacterSelectEnd>> on_glue(CharacterSelectSession& s, GlueCommand command) {
    using End = std::optional<CharacterSelectEnd>;
    if (auto* pick = std::get_if<RealmPick>(&command)) return End(std::move(*pick));
    if (std::holds_alternative<RealmListRefresh>(command)) {
        realm_list_refresh(s.realm, s.credentials.request, s.context.ends.events);
        if (s.context.ends.events.is_disconnected()) return End(SessionFinished{});
        return End{};
    }
    if (std::holds_alternative<LeaveRealmList>(command)) return End{};
    if (std::holds_alternative<BackToRealmList>(command)) return End(ReturnToRealmList{});
    return character_request(s, std::move(std::get<CharacterSelect>(command).command));
}

}  // namespace

uint64_t session_serial_next() {
    static std::atomic<uint64_t> serial{0};  // process-wide: serials never repeat in a run
    return serial.fetch_add(1) + 1;
}

Result<CharacterSelectEnd> character_select(CharacterSelectSession& s) {
    if (auto end = announce(s)) return std::move(*end);
    const auto& ends = s.context.ends;
    for (;;) {
        auto woke = park_timer::park(ends.glue, ends.logins, s.context.signal, CHARACTER_SELECT_PARK_STEP);
        if (std::holds_alternative<park_timer::ParkTimedOut>(woke)) {
            KORVATH_TRY(watch_link(s));
            continue;
        }
        if (auto* credentials = std::get_if<LoginCredentials>(&woke)) return std::move(*credentials);
        if (std::holds_alternative<park_timer::ChannelClosed>(woke)) return SessionFinished{};
        auto end = KORVATH_TRY(on_glue(s, std::move(std::get<GlueCommand>(woke))));
        if (end) return std::move(*end);
    }
}

}  // namespace korvath::app::net::io
