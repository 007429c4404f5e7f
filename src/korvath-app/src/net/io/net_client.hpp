#pragma once
// The main thread's handles on the network threads: the channel ends and shared cells made
// once by `net_client_create`, each becoming a resource of its own. The threads end when the
// main thread's ends are dropped: the writer when the command channel closes, the reader at
// its next wait on the glue or log-in channel.

#include <atomic>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <variant>

#include "korvath/core/channel.hpp"
#include "korvath/protocol/auth/logon.hpp"
#include "korvath/protocol/auth/realm_list.hpp"
#include "korvath/protocol/world/ping.hpp"
#include "net/io/event_inbox.hpp"
#include "net/io/net_command.hpp"
#include "net/io/writer_handoff.hpp"

namespace korvath::app::net::io {

// The log-in screen's credentials, with the log-in generation current when they were sent.
struct LoginCredentials {
    protocol::LogonRequest request;
    uint64_t generation = 0;
};

// The glue screens' instructions to the reader thread. The kinds the network side tells
// apart; the character-select instructions are the character screen's own.
struct RealmPick {
    protocol::Realm realm;
    uint64_t generation = 0;
};
struct RealmListRefresh {};
struct LeaveRealmList {};
struct BackToRealmList {};
struct ListCharacters {};
struct CreateCharacter {
    protocol::CharCreateRequest request;
};
struct DeleteCharacter {
    protocol::Guid guid = 0;
};
struct RenameCharacter {
    protocol::Guid guid = 0;
    std::string name;
};
struct EnterWorld {
    protocol::Guid guid = 0;
};
struct LeaveToLogin {};
using CharacterSelectCommand =
    std::variant<ListCharacters, CreateCharacter, DeleteCharacter, RenameCharacter, EnterWorld, LeaveToLogin>;
struct CharacterSelect {
    CharacterSelectCommand command;
};
using GlueCommand = std::variant<RealmPick, RealmListRefresh, LeaveRealmList, BackToRealmList, CharacterSelect>;

using LoginGeneration = std::shared_ptr<std::atomic<uint64_t>>;
using PingShared = std::shared_ptr<protocol::SharedPing>;

// The resources, in the order the network plugin inserts them (`NetEventInbox` first).
struct NetClient {
    core::Sender<NetCommand> commands;
};
struct GlueCommandSender {
    core::Sender<GlueCommand> sender;
};
struct GlueControlSender {
    core::Sender<GlueCommand> sender;
};
struct GlueFeed {
    core::Sender<LoginCredentials> sender;
};
struct LoginParkFlag {
    LoginGeneration generation;
};
struct NetShared {
    PingShared ping;
};

// Everything `net_client_create` hands to the main thread; the plugin moves each member
// into the world.
struct NetClientHandles {
    NetEventInbox events;
    NetClient client;
    GlueCommandSender glue;
    GlueControlSender glue_control;
    GlueFeed logins;
    LoginParkFlag login_generation;
    NetShared shared;
};

// The thread-side ends: what the reader and writer bodies take.
struct ReaderEnds {
    core::Sender<protocol::SessionEvent> events;
    core::Sender<WriterHandoff> handoff;
    core::Receiver<GlueCommand> glue;
    core::Receiver<LoginCredentials> logins;
    LoginGeneration generation;
    PingShared ping;
    // Set while the next character login is to go out with a non-player guid.
    std::shared_ptr<std::atomic<bool>> refuse_login;
};
struct WriterEnds {
    core::Receiver<NetCommand> commands;
    core::Receiver<WriterHandoff> handoff;
    PingShared ping;
};

// Makes the channels and shared cells; with `spawn_threads` starts "zat-net-write" and then
// "zat-net" (detached), without it drops the thread-side ends at once, so every command comes
// back and no event ever arrives. With `refuse_login` the first character login sends a
// non-player guid (the app's test switch).
NetClientHandles net_client_create(bool spawn_threads, bool refuse_login = false);

// The same channels, with the thread-side ends given to the caller instead of to threads.
struct NetClientParts {
    NetClientHandles handles;
    ReaderEnds reader;
    WriterEnds writer;
};
NetClientParts net_client_parts(bool refuse_login = false);

// Queues a command for the writer; gives it back when the writer is gone.
std::expected<void, NetCommand> net_command_send(const NetClient& client, NetCommand command);

}  // namespace korvath::app::net::io
