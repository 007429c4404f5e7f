#include "korvath/protocol/auth/logon_messages.hpp"

#include <algorithm>

#include "auth/link_fields.hpp"
#include "korvath/protocol/auth/logon.hpp"
#include "korvath/protocol/world/session.hpp"

namespace korvath::protocol {
namespace {

constexpr ErrorKind kLogonError{"LogonError", 0};

void put_u16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The result byte of a reply: go on (true), skip the proof (false), or a refusal.
Result<bool> reply_result(uint8_t result, uint8_t reply, bool no_proof_allowed) {
    if (result == 0) return true;
    if (result == LOGON_RESULT_NO_PROOF && no_proof_allowed) return false;
    return fail(auth_reject({result, reply}));
}

}  // namespace

Error auth_reject(AuthReject r) {
    return Error::make(ErrorKind{AUTH_REJECT, r.code | r.reply << 8}, "server rejected logon: result {:#04x}",
                       r.code);
}

std::optional<AuthReject> auth_reject_of(const Error& error) {
    if (!error.is(AUTH_REJECT)) return std::nullopt;
    int code = error.kind().code;
    return AuthReject{static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8)};
}

std::vector<uint8_t> logon_challenge_write(std::string_view account, uint32_t locale) {
    // The name length is one byte; a normalised name is at most 16.
    account = account.substr(0, 255);
    std::vector<uint8_t> out;
    out.reserve(34 + account.size());
    out.push_back(CMD_AUTH_LOGON_CHALLENGE);
    out.push_back(0x03);
    put_u16(out, static_cast<uint16_t>(30 + account.size()));
    for (uint8_t b : std::initializer_list<uint8_t>{'Z', 'a', 'T', 0, 1, 12, 1}) out.push_back(b);
    put_u16(out, CLIENT_BUILD);
    for (uint8_t b : std::initializer_list<uint8_t>{'6', '8', 'x', 0, 'n', 'i', 'W', 0}) out.push_back(b);
    put_u32(out, locale);
    put_u32(out, 0);
    for (uint8_t b : std::initializer_list<uint8_t>{127, 0, 0, 1}) out.push_back(b);
    out.push_back(static_cast<uint8_t>(account.size()));
    out.insert(out.end(), account.begin(), account.end());
    return out;
}

std::vector<uint8_t> logon_proof_write(const srp::Bytes32& client_public_key, const srp::Digest& client_proof) {
    std::vector<uint8_t> out;
    out.reserve(LOGON_PROOF_SIZE);
    out.push_back(CMD_AUTH_LOGON_PROOF);
    out.insert(out.end(), client_public_key.begin(), client_public_key.end());
    out.insert(out.end(), client_proof.begin(), client_proof.end());
    // The file checksum (servers read it and need not check it), no key count, no security
    // answer: realm servers read the proof as 75 bytes.
    out.insert(out.end(), 20, 0);
    out.push_back(0);
    out.push_back(0);
    return out;
}

Result<std::optional<ServerChallenge>> logon_challenge_reply_read(Connection& link, bool no_proof_allowed) {
    auth::LinkFields in(link);
    uint8_t command = KORVATH_TRY(in.u8());
    if (command != CMD_AUTH_LOGON_CHALLENGE)
        return fail(kLogonError, "expected CMD_AUTH_LOGON_CHALLENGE (0x00), got {:#x}", command);
    KORVATH_TRY(in.u8());  // protocol byte
    uint8_t result = KORVATH_TRY(in.u8());
    if (!KORVATH_TRY(reply_result(result, CMD_AUTH_LOGON_CHALLENGE, no_proof_allowed)))
        return std::optional<ServerChallenge>{};
    ServerChallenge c;
    c.server_public_key = KORVATH_TRY(in.bytes<32>());
    uint8_t g_len = KORVATH_TRY(in.u8());
    if (g_len == 0) return fail(kLogonError, "server sent an empty generator");
    c.generator = KORVATH_TRY(in.u8());
    KORVATH_TRY(in.skip(g_len - 1u));
    uint8_t n_len = KORVATH_TRY(in.u8());
    if (n_len != 32) {
        KORVATH_TRY(in.skip(n_len));
        return fail(kLogonError, "large safe prime was {} bytes, expected 32", n_len);
    }
    c.modulus = KORVATH_TRY(in.bytes<32>());
    if (c.modulus != srp::LARGE_SAFE_PRIME || c.generator != SRP6_GENERATOR)
        return fail(kLogonError, "server sent an unexpected SRP6 group");
    c.salt = KORVATH_TRY(in.bytes<32>());
    KORVATH_TRY(in.skip(16));
    uint8_t security = KORVATH_TRY(in.u8());
    if (security & 1) KORVATH_TRY(in.skip(4 + 16));
    return std::optional<ServerChallenge>{c};
}

Result<std::optional<srp::Digest>> logon_proof_reply_read(Connection& link, bool no_proof_allowed) {
    auth::LinkFields in(link);
    uint8_t command = KORVATH_TRY(in.u8());
    if (command != CMD_AUTH_LOGON_PROOF)
        return fail(kLogonError, "expected CMD_AUTH_LOGON_PROOF (0x01), got {:#x}", command);
    uint8_t result = KORVATH_TRY(in.u8());
    if (!KORVATH_TRY(reply_result(result, CMD_AUTH_LOGON_PROOF, no_proof_allowed)))
        return std::optional<srp::Digest>{};
    auto m2 = KORVATH_TRY(in.bytes<20>());
    KORVATH_TRY(in.skip(4));
    return std::optional<srp::Digest>{m2};
}

}  // namespace korvath::protocol
