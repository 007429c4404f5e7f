#pragma once
// The world session: authentication with the session key, the add-on block, the character
// screen requests, entering the world and the split into read and write halves.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/server_message.hpp"
#include "korvath/protocol/transport.hpp"
#include "korvath/protocol/world/movement_clock.hpp"
#include "korvath/protocol/world/packet.hpp"
#include "korvath/srp/sha1.hpp"

namespace korvath::protocol {

inline constexpr uint32_t CLIENT_BUILD = 5875;

// The signing-key word of the game's own interface add-ons that servers expect.
inline constexpr uint32_t ADDON_SIGNATURE_CRC = 0x4C1C776D;
extern const std::array<std::string_view, 12> BUILTIN_ADDONS;

inline constexpr std::chrono::seconds HANDSHAKE_READ_TIMEOUT{10};
inline constexpr std::chrono::seconds QUEUE_READ_TIMEOUT{300};

struct WorldSession {
    std::optional<std::vector<AddonInfoEntry>> addon_info;
    BillingInfo billing;
    std::map<Guid, uint8_t> characters;  // race of each character of the account
    std::optional<std::vector<uint32_t>> tutorial_flags;
    Connection connection;
    HeaderCipher write_cipher;
    HeaderCipher read_cipher;
    uint32_t chat_language = 7;
    MovementClock movement_clock;  // handed to the writer by the split and back by the rejoin
};

struct WorldReader {
    std::optional<std::vector<AddonInfoEntry>> addon_info;
    BillingInfo billing;
    std::map<Guid, uint8_t> characters;
    Connection connection;
    HeaderCipher read_cipher;
};

struct WorldWriter {
    Connection connection;
    uint32_t chat_language = 7;
    HeaderCipher write_cipher;
    MovementClock movement_clock;
};

struct WorldAuthProof {
    srp::Digest digest;
    HeaderCipher write_cipher;
    HeaderCipher read_cipher;
};
WorldAuthProof world_auth_proof(uint32_t client_seed, std::string_view account,
                                std::span<const uint8_t, 40> session_key, uint32_t server_seed);
uint32_t world_client_seed();

std::vector<uint8_t> addon_block(std::span<const std::string_view> addons);
std::vector<uint8_t> auth_session_body(uint32_t build, std::string_view account, uint32_t client_seed,
                                       const srp::Digest& digest,
                                       std::span<const std::string_view> addons);

struct NamedAddonInfo {
    std::string name;
    uint8_t addon_type = 0;
    bool info_present = false;
    bool key_present = false;
    std::optional<uint32_t> update_available;
    std::optional<std::string> url;
    friend bool operator==(const NamedAddonInfo&, const NamedAddonInfo&) = default;
};
std::vector<NamedAddonInfo> merge_addon_info(std::span<const AddonInfoEntry> server,
                                             std::span<const std::string_view> builtin);

// Decodes a read packet: "parsing opcode {:#x}: {}" on a body the decoder rejects, of kind
// "Unparsed" with the opcode as the error's code.
inline constexpr std::string_view UNPARSED = "Unparsed";
Result<ServerMessage> decode_world_packet(const RawPacket& packet);

// The handshake steps a caller can watch: the dialled connection before anything is sent,
// the challenge read, each queued answer and the acceptance. The connection is shown as the
// step leaves it (its read timeout included); a queued answer brings the queue position when
// the server sent one. The observer answers whether to go on: false ends the handshake with
// "world connect abandoned" (Authenticating, Challenged) or "login queue abandoned" (Queued);
// the answer to Accepted is not asked for.
enum class HandshakeStep { Authenticating, Challenged, Queued, Accepted };
struct HandshakeProgress {
    HandshakeStep step;
    const Connection& connection;
    std::optional<uint32_t> queue_position;
};
using HandshakeObserver = std::function<bool(const HandshakeProgress&)>;

// The refusal of the session by the world server: kind "SessionRefused" with the result code
// as its code; text "world server refused the session: result {:#04x}".
inline constexpr std::string_view SESSION_REFUSED = "SessionRefused";
std::optional<uint8_t> session_refused_of(const Error& error);

// How long the handshake waits for an answer to its proof while the server sends other
// messages; each queued answer starts the wait again.
inline constexpr std::chrono::seconds REPLY_WAIT_LIMIT{30};

// The handshake on a dialled connection: no-delay and the 10 s read timeout, the challenge,
// the authentication message with the normalised account name, then the responses (300 s
// while queued, 10 s once accepted). Errors: "invalid username: {}", the refusal, "expected
// SMSG_AUTH_CHALLENGE, got {}", "no answer to the session proof after {} s of other
// messages", the abandonments, and the link's errors under "disabling Nagle (TCP_NODELAY) on
// the world socket", "setting handshake read timeout", "sending CMSG_AUTH_SESSION", "relaxing
// the read timeout for the login queue", "restoring the handshake read timeout after the
// queue".
Result<WorldSession> world_session_open(Connection connection, std::string_view account,
                                        std::span<const uint8_t, 40> session_key,
                                        const HandshakeObserver& observer = {},
                                        std::chrono::steady_clock::duration reply_wait_limit = REPLY_WAIT_LIMIT);

// Dials the realm's world server ("host" or "host:port", port 8085 by default; "connecting to
// world server" on failure), then the handshake above.
Result<WorldSession> world_handshake(std::string_view address, std::string_view account,
                                     std::span<const uint8_t, 40> session_key,
                                     const HandshakeObserver& observer = {});

Result<void> world_session_send(WorldSession& session, uint16_t opcode, std::span<const uint8_t> body);
Result<RawPacket> world_session_read(WorldSession& session);
// One message read and decoded; an SMSG_ADDON_INFO also replaces the session's add-on records.
Result<ServerMessage> read_session_message(WorldSession& session);
// As above, but a message that arrived whole and did not decode is dropped (nothing);
// every other error, a read time-out included, is returned.
Result<std::optional<ServerMessage>> try_read_session_message(WorldSession& session);
Result<void> world_session_set_read_timeout(WorldSession& session, uint64_t seconds, uint32_t nanoseconds);
Result<void> world_session_enter(WorldSession& session, Guid character);
void world_session_keep_tutorial_flags(WorldSession& session, const ServerMessage& message);
// Stores the entries of an SMSG_ADDON_INFO that arrives at the character screen; any other
// message leaves the session unchanged.
void world_session_keep_addon_info(WorldSession& session, const ServerMessage& message);
// Remembers the races of a character list for world_session_enter.
void world_session_note_characters(WorldSession& session, std::span<const std::pair<Guid, uint8_t>> races);
Result<std::pair<WorldReader, WorldWriter>> world_session_split(WorldSession session);
Result<WorldSession> world_session_rejoin(WorldReader reader, WorldWriter writer);
void release_stored_connection(std::optional<Connection>& slot);

struct CharCreateRequest {
    std::string name;
    uint8_t race = 0, class_id = 0, gender = 0, skin = 0, face = 0, hair_style = 0,
            hair_color = 0, facial_hair = 0;
};
std::vector<uint8_t> char_create_body(const CharCreateRequest& request);
std::vector<uint8_t> char_delete_body(Guid character);
std::vector<uint8_t> char_rename_body(Guid character, std::string_view new_name);

std::string hex_preview(std::span<const uint8_t> bytes, size_t limit);

}  // namespace korvath::protocol
