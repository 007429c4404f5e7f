#include "net/io/world_session.hpp"

#include <optional>

#include "korvath/core/log.hpp"
#include "korvath/protocol/world/session.hpp"
#include "net/io/character_select.hpp"

namespace korvath::app::net::io {
namespace {

using protocol::EventKind;
using protocol::SessionEvent;

spdlog::logger& log() { return korvath::log::logger("korvath_app::net::io"); }

bool pick_current(const ReaderEnds& ends, const RealmPick& pick) { return ends.generation->load() == pick.generation; }

// Reports the handshake's progress to the main thread; goes on while the pick is current.
protocol::HandshakeObserver handshake_observer(const ReaderEnds& ends, const RealmPick& pick) {
    return [&ends, &pick](const protocol::HandshakeProgress& progress) {
        if (progress.step == protocol::HandshakeStep::Authenticating) {
            (void)ends.events.send(SessionEvent(EventKind::LoginState, protocol::LoginStateEvent{3}));
        } else if (progress.step == protocol::HandshakeStep::Queued) {
            protocol::LogonProgressEvent queued;
            if (!pick.realm.name.empty()) queued.text = pick.realm.name;
            queued.a = progress.queue_position ? 1u : 0u;
            queued.b = progress.queue_position.value_or(0);
            (void)ends.events.send(SessionEvent(EventKind::LogonProgress, std::move(queued)));
        }
        return pick_current(ends, pick);
    };
}

// The failure event of a handshake the player still waits for: the server's result code when
// it refused the session, none otherwise.
void report_session_failure(const ReaderEnds& ends, const RealmPick& pick, const Error& error) {
    auto refused = protocol::session_refused_of(error);
    auto text = refused ? fmt::format("{:#}", error)
                        : fmt::format("world handshake with {}: {:#}", pick.realm.address, error);
    (void)ends.events.send(
        SessionEvent(EventKind::LogonError, protocol::LogonErrorEvent{std::move(text), refused.value_or(0)}));
}

// The handshake for the pick; none when it failed or the player moved on (reported as needed).
std::optional<protocol::WorldSession> open_session(const RealmPick& pick, const LoginCredentials& credentials,
                                                   const RealmSession& realm, const ReaderEnds& ends) {
    if (!pick_current(ends, pick)) return std::nullopt;
    log().info("net: realm {:?} ({} of {})", pick.realm.name, pick.realm.address, realm.realms.size());
    (void)ends.events.send(SessionEvent(EventKind::LoginState, protocol::LoginStateEvent{2}));
    auto session = protocol::world_handshake(pick.realm.address, credentials.request.account, realm.session_key,
                                             handshake_observer(ends, pick));
    if (session) return std::move(*session);
    if (pick_current(ends, pick)) report_session_failure(ends, pick, session.error());
    return std::nullopt;
}

}  // namespace

Result<WorldSessionEnd> run_world_session(RealmPick pick, const LoginCredentials& credentials, RealmSession& realm,
                                          SessionContext& context) {
    for (;;) {
        auto session = open_session(pick, credentials, realm, context.ends);
        if (!session) return ReturnToRealmList{};
        CharacterSelectSession select{.pick = std::move(pick),
                                      .credentials = credentials,
                                      .realm = realm,
                                      .context = context,
                                      .session = std::move(*session),
                                      .characters = {}};
        auto end = KORVATH_TRY(character_select(select));
        if (auto* next = std::get_if<RealmPick>(&end)) {
            pick = std::move(*next);
            continue;
        }
        return std::visit(
            [](auto&& e) -> WorldSessionEnd {
                if constexpr (std::is_same_v<std::decay_t<decltype(e)>, RealmPick>) return ReturnToRealmList{};
                else return std::move(e);
            },
            std::move(end));
    }
}

}  // namespace korvath::app::net::io
