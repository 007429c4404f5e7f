#include "realmd/realm_logon.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "korvath/core/le_bytes.hpp"

namespace tessmar::rogue::realmd {
namespace {

namespace srp = korvath::srp;

// The protocol's version-check salt; the client does not use it again.
constexpr std::array<uint8_t, 16> VERSION_SALT{0x4D, 0x69, 0x72, 0x65, 0x66, 0x61, 0x6C, 0x6C,
                                               0x20, 0x72, 0x65, 0x61, 0x6C, 0x6D, 0x00, 0x01};

void put(std::vector<uint8_t>& out, std::span<const uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}
void put_u16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put_cstr(std::vector<uint8_t>& out, std::string_view s) {
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
}

// A credential as the logon uses it; anything that cannot be one logs on as "A".
srp::NormalizedString credential(std::string_view text) {
    if (auto n = srp::normalized_string_new(text)) return *n;
    return *srp::normalized_string_new("A");
}

// Answers a complete challenge; `size` counts the bytes after the first four.
void answer_challenge(RealmConnection& c, std::span<const uint8_t> request, size_t size,
                      std::vector<uint8_t>& out) {
    std::string_view name;
    if (size >= 30) {
        const size_t length = request[33];
        if (length + 30 <= size)
            name = {reinterpret_cast<const char*>(request.data() + 34), length};
    }
    c.pending = srp::srp6_server_challenge(credential(name), credential(c.password));
    const auto& p = *c.pending;
    out.insert(out.end(), {CMD_LOGON_CHALLENGE, 0, 0});
    put(out, p.server_public_key);
    out.insert(out.end(), {1, 7, 32});
    put(out, srp::LARGE_SAFE_PRIME);
    put(out, p.salt_verifier.salt);
    put(out, VERSION_SALT);
    out.push_back(0);
}

void answer_proof(RealmConnection& c, std::span<const uint8_t> request,
                  std::vector<uint8_t>& out) {
    if (!c.pending) return;
    srp::Bytes32 a{};
    srp::Digest m1{};
    std::memcpy(a.data(), request.data() + 1, a.size());
    std::memcpy(m1.data(), request.data() + 33, m1.size());
    auto logon = srp::srp6_server_verify(*c.pending, a, m1);
    c.pending.reset();
    if (!logon) {
        out.insert(out.end(), {CMD_LOGON_PROOF, RESULT_INCORRECT_PASSWORD});
        return;
    }
    out.insert(out.end(), {CMD_LOGON_PROOF, 0});
    put(out, logon->server_proof);
    put_u32(out, 0);
    c.session_key = logon->session_key;
}

void answer_realm_list(const RealmConnection& c, std::vector<uint8_t>& out) {
    std::vector<uint8_t> body;
    put_u32(body, 0);
    const size_t count = std::min<size_t>(c.realms.size(), 255);
    body.push_back(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        const auto& r = c.realms[i];
        put_u32(body, 1);
        body.push_back(0);
        put_cstr(body, r.name);
        put_cstr(body, r.address);
        uint32_t bits;
        std::memcpy(&bits, &r.population, 4);
        put_u32(body, bits);
        body.insert(body.end(), {r.characters, 1, static_cast<uint8_t>(i + 1)});
    }
    put_u16(body, 0);
    out.push_back(CMD_REALM_LIST);
    put_u16(out, static_cast<uint16_t>(body.size()));
    put(out, body);
}

// Answers the command at the front of `rest` and gives the bytes it takes; 0 while it is
// incomplete. An unknown command takes everything.
size_t answer_front(RealmConnection& c, std::span<const uint8_t> rest, std::vector<uint8_t>& out) {
    switch (rest[0]) {
    case CMD_LOGON_CHALLENGE: {
        if (rest.size() < 4) return 0;
        const size_t size = korvath::le_u16(rest, 2);
        if (rest.size() < size + 4) return 0;
        answer_challenge(c, rest, size, out);
        return size + 4;
    }
    case CMD_LOGON_PROOF:
        if (rest.size() < LOGON_PROOF_SIZE) return 0;
        answer_proof(c, rest, out);
        return LOGON_PROOF_SIZE;
    case CMD_REALM_LIST:
        if (rest.size() < REALM_LIST_REQUEST_SIZE) return 0;
        answer_realm_list(c, out);
        return REALM_LIST_REQUEST_SIZE;
    default:
        return rest.size();
    }
}

}  // namespace

std::vector<uint8_t> realm_handle_bytes(RealmConnection& c, std::span<const uint8_t> received) {
    c.receive.insert(c.receive.end(), received.begin(), received.end());
    std::vector<uint8_t> out;
    const std::span<const uint8_t> buffer = c.receive;
    size_t at = 0;
    while (at < buffer.size()) {
        const size_t taken = answer_front(c, buffer.subspan(at), out);
        if (taken == 0) break;
        at += taken;
    }
    c.receive.erase(c.receive.begin(), c.receive.begin() + static_cast<ptrdiff_t>(at));
    return out;
}

}  // namespace tessmar::rogue::realmd
