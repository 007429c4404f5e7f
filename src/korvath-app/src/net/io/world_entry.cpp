#include "net/io/world_entry.hpp"

#include <algorithm>
#include <mutex>

#include "korvath/core/log.hpp"
#include "korvath/protocol/world/reader.hpp"
#include "net/io/character_requests.hpp"
#include "net/io/refuse_login.hpp"

namespace korvath::app::net::io {
namespace {

using protocol::EventKind;
using protocol::SessionEvent;

spdlog::logger& log() { return korvath::log::logger("korvath_app::net::io"); }

// The add-on state the index space hides.
constexpr uint8_t ADDON_HIDDEN = 2;

// The add-on list world entry carries: the server's records over the stock add-ons.
std::vector<protocol::NamedAddonInfo> entry_addons(const protocol::WorldSession& session) {
    if (!session.addon_info) {
        log().warn("net: no SMSG_ADDON_INFO — GetNumAddOns() stays 0, as the reference's would");
        return {};
    }
    auto addons = protocol::merge_addon_info(*session.addon_info, protocol::BUILTIN_ADDONS);
    auto hidden = std::ranges::count(addons, ADDON_HIDDEN, &protocol::NamedAddonInfo::addon_type);
    log().info("net: SMSG_ADDON_INFO — {} record(s), {} hidden from the AddOn index space", addons.size(), hidden);
    return addons;
}

protocol::WorldConnectedEvent connected_event(const CharacterSelectSession& s, protocol::Guid guid) {
    protocol::WorldConnectedEvent event;
    event.context = character_select_context(s);
    event.guid = guid;
    auto listed = std::ranges::find(s.characters, guid, &protocol::CharEnumEntry::guid);
    if (listed != s.characters.end()) event.name = listed->name;
    event.addons = entry_addons(s.session);
    const auto& billing = s.session.billing;
    event.billing_value = uint64_t{billing.time} | uint64_t{billing.flags} << 32;
    event.billing_word = billing.rested;
    return event;
}

// Takes the write half back from the writer thread; none when the thread is gone or held none.
std::optional<protocol::WorldWriter> reclaim_writer(const ReaderEnds& ends, bool& writer_gone) {
    auto [reply_tx, reply_rx] = core::channel<protocol::WorldWriter>();
    writer_gone = !ends.handoff.send(ReclaimWriter{std::move(reply_tx)}).has_value();
    if (writer_gone) return std::nullopt;
    auto writer = reply_rx.recv();
    if (!writer) return std::nullopt;
    return std::move(*writer);
}

}  // namespace

Result<std::optional<CharacterSelectEnd>> enter_world(CharacterSelectSession& s, protocol::Guid guid) {
    using End = std::optional<CharacterSelectEnd>;
    const auto& ends = s.context.ends;
    s.realm.link.reset();  // a later realm-list refresh logs on afresh
    KORVATH_TRY(protocol::world_session_enter(s.session, refuse_login_guid(*ends.refuse_login, guid)));
    auto connected = connected_event(s, guid);
    s.session.tutorial_flags.reset();
    auto halves = KORVATH_TRY(protocol::world_session_split(std::move(s.session)));
    auto& [reader, writer] = halves;
    if (!ends.handoff.send(InstallWriter{std::move(writer), s.reset_ping}).has_value()) return End(SessionFinished{});
    s.reset_ping = false;
    if (!send_event(s, SessionEvent(EventKind::WorldConnected, std::move(connected)))) return End(SessionFinished{});
    log().info("net: connected to {}", s.pick.realm.address);

    protocol::WorldReadContext read{
        .send = protocol::session_event_sink(ends.events),
        .discard_pending_glue = [&ends] { (void)ends.glue.drain(); },
        .ping = ends.ping.get(),
        .announced_opcodes = &s.context.announced_opcodes,
        .trace_accepts = {},
        .trace_write = {},
    };
    auto exit = KORVATH_TRY(protocol::world_read_loop(reader, read));
    if (exit.end == protocol::ReadLoopEnd::Quiet) return End(SessionFinished{});

    bool writer_gone = false;
    auto returned = reclaim_writer(ends, writer_gone);
    if (writer_gone) return End(SessionFinished{});
    if (!returned) return fail(ErrorKind{}, "the write thread held no world writer to return");
    s.session = KORVATH_TRY(protocol::world_session_rejoin(std::move(reader), std::move(*returned)));
    log().info("net: {}. — back at character select on the same link", exit.reason);
    log().info("net: parked at character select");
    return End{};
}

}  // namespace korvath::app::net::io
