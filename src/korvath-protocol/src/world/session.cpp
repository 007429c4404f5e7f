#include "korvath/protocol/world/session.hpp"

#include <zlib.h>

#include <cstring>

#include "korvath/srp/normalized_string.hpp"
#include "korvath/srp/random.hpp"
#include "korvath/srp/sha1.hpp"

namespace korvath::protocol {
namespace {

constexpr ErrorKind kWorldError{WORLD_ERROR, 0};

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put_u64(std::vector<uint8_t>& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put_cstring(std::vector<uint8_t>& out, std::string_view s) {
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
}

std::span<const uint8_t> bytes_of(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace

Result<ServerMessage> decode_world_packet(const RawPacket& p) {
    auto m = server_message_decode(p.opcode, p.body);
    if (!m) return fail(ErrorKind{UNPARSED, p.opcode}, "parsing opcode {:#x}: {}", p.opcode, m.error().message);
    return std::move(*m);
}

const std::array<std::string_view, 12> BUILTIN_ADDONS = {
    "Kestrane_AuctionUI",  "Kestrane_BattlefieldMinimap", "Kestrane_BindingUI",
    "Kestrane_CombatText", "Kestrane_CraftUI",            "Kestrane_GMSurveyUI",
    "Kestrane_InspectUI",  "Kestrane_MacroUI",            "Kestrane_RaidUI",
    "Kestrane_TalentUI",   "Kestrane_TradeSkillUI",       "Kestrane_TrainerUI",
};

WorldAuthProof world_auth_proof(uint32_t client_seed, std::string_view account,
                                std::span<const uint8_t, 40> session_key, uint32_t server_seed) {
    std::array<uint8_t, 12> mid{};
    for (int i = 0; i < 4; ++i) {
        mid[4 + i] = static_cast<uint8_t>(client_seed >> (8 * i));
        mid[8 + i] = static_cast<uint8_t>(server_seed >> (8 * i));
    }
    WorldAuthProof out;
    out.digest = srp::sha1_parts({bytes_of(account), mid, session_key});
    out.write_cipher = HeaderCipher::from_key(session_key);
    out.read_cipher = HeaderCipher::from_key(session_key);
    return out;
}

uint32_t world_client_seed() {
    std::array<uint8_t, 4> b{};
    srp::random_fill(b);
    return static_cast<uint32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
}

std::vector<uint8_t> addon_block(std::span<const std::string_view> addons) {
    if (addons.empty()) return {};
    size_t list_len = 0;
    for (auto a : addons) list_len += a.size() + 10;
    std::vector<uint8_t> list;
    list.reserve(list_len);
    for (auto a : addons) {
        put_cstring(list, a);
        list.push_back(1);
        put_u32(list, ADDON_SIGNATURE_CRC);
        put_u32(list, 0);
    }
    uLongf bound = compressBound(static_cast<uLong>(list.size()));
    std::vector<uint8_t> out(4 + bound);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(list.size() >> (8 * i));
    // Compressing a buffer in memory into a bound-sized buffer cannot fail.
    compress2(out.data() + 4, &bound, list.data(), static_cast<uLong>(list.size()), 6);
    out.resize(4 + bound);
    return out;
}

std::vector<uint8_t> auth_session_body(uint32_t build, std::string_view account, uint32_t client_seed,
                                       const srp::Digest& digest,
                                       std::span<const std::string_view> addons) {
    auto block = addon_block(addons);
    std::vector<uint8_t> out;
    out.reserve(account.size() + 33 + block.size());
    put_u32(out, build);
    put_u32(out, 0);
    put_cstring(out, account);
    put_u32(out, client_seed);
    out.insert(out.end(), digest.begin(), digest.end());
    out.insert(out.end(), block.begin(), block.end());
    return out;
}

std::vector<NamedAddonInfo> merge_addon_info(std::span<const AddonInfoEntry> server,
                                             std::span<const std::string_view> builtin) {
    std::vector<NamedAddonInfo> out;
    if (server.empty()) return out;
    out.reserve(builtin.size());
    uint8_t last_type = 0;
    for (size_t i = 0; i < builtin.size(); ++i) {
        NamedAddonInfo n;
        n.name = std::string(builtin[i]);
        if (i < server.size()) {
            const auto& e = server[i];
            n.addon_type = e.addon_type;
            n.info_present = e.info_present;
            n.key_present = e.key_present;
            n.update_available = e.update_available;
            n.url = e.url;
            last_type = e.addon_type;
        } else {
            n.addon_type = last_type;
        }
        out.push_back(std::move(n));
    }
    return out;
}

Result<void> world_session_send(WorldSession& s, uint16_t opcode, std::span<const uint8_t> body) {
    return world_send_packet(s.connection, &s.write_cipher, opcode, body);
}

Result<RawPacket> world_session_read(WorldSession& s) {
    return read_world_packet(s.connection, &s.read_cipher);
}

Result<ServerMessage> read_session_message(WorldSession& s) {
    auto packet = KORVATH_TRY(world_session_read(s));
    auto message = KORVATH_TRY(decode_world_packet(packet));
    world_session_keep_addon_info(s, message);
    return message;
}

Result<std::optional<ServerMessage>> try_read_session_message(WorldSession& s) {
    auto message = read_session_message(s);
    if (message) return std::optional<ServerMessage>(std::move(*message));
    if (message.error().is(UNPARSED)) return std::optional<ServerMessage>{};
    return fail(std::move(message.error()));
}

Result<void> world_session_set_read_timeout(WorldSession& s, uint64_t seconds, uint32_t nanoseconds) {
    if (!s.connection.is_tcp()) return {};
    auto r = connection_set_read_timeout(
        s.connection, std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanoseconds));
    if (!r) return fail(std::move(r.error()).context("setting world socket read timeout"));
    return {};
}

std::optional<uint8_t> session_refused_of(const Error& error) {
    if (!error.is(SESSION_REFUSED)) return std::nullopt;
    return static_cast<uint8_t>(error.kind().code);
}

Result<WorldSession> world_session_open(Connection connection, std::string_view account,
                                        std::span<const uint8_t, 40> session_key,
                                        const HandshakeObserver& observer,
                                        std::chrono::steady_clock::duration reply_wait_limit) {
    auto go_on = [&](HandshakeStep step, const Connection& c, std::optional<uint32_t> position = {}) {
        return !observer || observer(HandshakeProgress{step, c, position});
    };
    if (!go_on(HandshakeStep::Authenticating, connection)) return fail(kWorldError, "world connect abandoned");
    KORVATH_TRY_CTX(connection_set_nodelay(connection, true), "disabling Nagle (TCP_NODELAY) on the world socket");
    KORVATH_TRY_CTX(connection_set_read_timeout(connection, HANDSHAKE_READ_TIMEOUT), "setting handshake read timeout");
    auto first = KORVATH_TRY(read_world_packet(connection, nullptr));
    auto challenge_msg = KORVATH_TRY(decode_world_packet(first));
    auto* challenge = challenge_msg.get_if<AuthChallenge>();
    if (!challenge)
        return fail(kWorldError, "expected SMSG_AUTH_CHALLENGE, got {}", server_message_name(challenge_msg));
    auto name = srp::normalized_string_new(account);
    if (!name) return fail(kWorldError, "invalid username: {}", name.error().message());
    if (!go_on(HandshakeStep::Challenged, connection)) return fail(kWorldError, "world connect abandoned");

    auto client_seed = world_client_seed();
    auto proof = world_auth_proof(client_seed, name->str(), session_key, challenge->server_seed);
    auto body = auth_session_body(CLIENT_BUILD, name->str(), client_seed, proof.digest, BUILTIN_ADDONS);
    KORVATH_TRY_CTX(world_send_packet(connection, nullptr, CMSG_AUTH_SESSION, body), "sending CMSG_AUTH_SESSION");

    WorldSession s{std::nullopt, {}, {}, std::nullopt, std::move(connection), proof.write_cipher,
                   proof.read_cipher, 7, {}};
    bool queued = false;
    auto waiting_since = std::chrono::steady_clock::now();
    for (;;) {
        auto msg = KORVATH_TRY(read_session_message(s));
        auto* resp = msg.get_if<AuthResponse>();
        if (!resp) {
            if (std::chrono::steady_clock::now() - waiting_since >= reply_wait_limit)
                return fail(kWorldError, "no answer to the session proof after {} s of other messages",
                            std::chrono::duration_cast<std::chrono::seconds>(reply_wait_limit).count());
            continue;
        }
        if (resp->billing) s.billing = *resp->billing;
        if (resp->result == AUTH_OK) {
            if (queued)
                KORVATH_TRY_CTX(world_session_set_read_timeout(s, HANDSHAKE_READ_TIMEOUT.count(), 0),
                                "restoring the handshake read timeout after the queue");
            go_on(HandshakeStep::Accepted, s.connection);
            return s;
        }
        if (resp->result == AUTH_WAIT_QUEUE) {
            if (!queued)
                KORVATH_TRY_CTX(world_session_set_read_timeout(s, QUEUE_READ_TIMEOUT.count(), 0),
                                "relaxing the read timeout for the login queue");
            queued = true;
            if (!go_on(HandshakeStep::Queued, s.connection, resp->queue_position))
                return fail(kWorldError, "login queue abandoned");
            waiting_since = std::chrono::steady_clock::now();
            continue;
        }
        return fail(ErrorKind{SESSION_REFUSED, resp->result}, "world server refused the session: result {:#04x}",
                    resp->result);
    }
}

Result<WorldSession> world_handshake(std::string_view address, std::string_view account,
                                     std::span<const uint8_t, 40> session_key, const HandshakeObserver& observer) {
    auto link = KORVATH_TRY_CTX(connection_dial(address, DEFAULT_WORLD_PORT), "connecting to world server");
    return world_session_open(std::move(link), account, session_key, observer);
}

Result<void> world_session_enter(WorldSession& s, Guid character) {
    s.chat_language = 7;
    if (auto it = s.characters.find(character); it != s.characters.end()) {
        uint8_t race = it->second;
        if (race == 2 || race == 5 || race == 6 || race == 8) s.chat_language = 1;
    }
    std::vector<uint8_t> body;
    put_u64(body, character);
    return world_session_send(s, CMSG_PLAYER_LOGIN, body);
}

void world_session_keep_tutorial_flags(WorldSession& s, const ServerMessage& message) {
    auto* t = message.get_if<TutorialFlags>();
    if (!t) return;
    std::vector<uint32_t> words;
    words.reserve(t->flags.size() / 4);
    for (size_t i = 0; i + 4 <= t->flags.size(); i += 4)
        words.push_back(static_cast<uint32_t>(t->flags[i] | t->flags[i + 1] << 8 | t->flags[i + 2] << 16 |
                                              static_cast<uint32_t>(t->flags[i + 3]) << 24));
    s.tutorial_flags = std::move(words);
}

void world_session_keep_addon_info(WorldSession& s, const ServerMessage& message) {
    if (auto* a = message.get_if<AddonInfo>()) s.addon_info = a->entries;
}

void world_session_note_characters(WorldSession& s, std::span<const std::pair<Guid, uint8_t>> races) {
    for (const auto& [guid, race] : races) s.characters[guid] = race;
}

Result<std::pair<WorldReader, WorldWriter>> world_session_split(WorldSession s) {
    if (s.connection.is_tcp()) {
        if (auto r = connection_set_read_timeout(s.connection, std::nullopt); !r)
            return fail(std::move(r.error()).context("clearing handshake read timeout"));
    }
    auto halves = connection_split(std::move(s.connection));
    if (!halves) return fail(std::move(halves.error()).context("splitting the world connection"));
    WorldReader reader{std::move(s.addon_info), s.billing, std::move(s.characters),
                       std::move(halves->first), s.read_cipher};
    WorldWriter writer{std::move(halves->second), s.chat_language, s.write_cipher, std::move(s.movement_clock)};
    return std::pair<WorldReader, WorldWriter>{std::move(reader), std::move(writer)};
}

Result<WorldSession> world_session_rejoin(WorldReader reader, WorldWriter writer) {
    auto conn = connection_rejoin(std::move(reader.connection), std::move(writer.connection));
    WorldSession s{std::move(reader.addon_info), reader.billing, std::move(reader.characters),
                   std::nullopt, std::move(conn), writer.write_cipher, reader.read_cipher,
                   writer.chat_language, std::move(writer.movement_clock)};
    if (auto r = world_session_set_read_timeout(s, HANDSHAKE_READ_TIMEOUT.count(), 0); !r)
        return fail(std::move(r.error()).context("restoring the park's read timeout"));
    return s;
}

void release_stored_connection(std::optional<Connection>& slot) { slot.reset(); }

std::vector<uint8_t> char_create_body(const CharCreateRequest& q) {
    std::vector<uint8_t> out;
    out.reserve(q.name.size() + 10);
    put_cstring(out, q.name);
    for (uint8_t b : {q.race, q.class_id, q.gender, q.skin, q.face, q.hair_style, q.hair_color,
                      q.facial_hair, uint8_t{0}})
        out.push_back(b);
    return out;
}

std::vector<uint8_t> char_delete_body(Guid character) {
    std::vector<uint8_t> out;
    put_u64(out, character);
    return out;
}

std::vector<uint8_t> char_rename_body(Guid character, std::string_view new_name) {
    std::vector<uint8_t> out;
    put_u64(out, character);
    put_cstring(out, new_name);
    return out;
}

std::string hex_preview(std::span<const uint8_t> bytes, size_t limit) {
    std::string out;
    size_t n = std::min(bytes.size(), limit);
    out.reserve(n * 3 + 3);
    for (size_t i = 0; i < n; ++i) out += fmt::format("{:02x} ", bytes[i]);
    if (bytes.size() > limit) out += "\xE2\x80\xA6";
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace korvath::protocol
