#include "korvath/protocol/auth/realm_list.hpp"

#include <array>
#include <bit>

#include "auth/link_fields.hpp"
#include "korvath/core/utf8.hpp"
#include "korvath/protocol/auth/logon_messages.hpp"

namespace korvath::protocol {
namespace {

constexpr ErrorKind kRealmListError{"RealmListError", 0};

// Population markers some servers send in place of a load, with the flag each stands for.
struct PopulationMarker {
    float sent;
    float kept;
    uint8_t flag;
};
constexpr std::array<PopulationMarker, 3> POPULATION_MARKERS = {{
    {200.0f, 0.001f, 0x40},
    {400.0f, 8.0f, 0x80},
    {600.0f, 0.0f, 0x20},
}};

void rewrite_population(Realm& realm) {
    for (const auto& m : POPULATION_MARKERS) {
        if (std::bit_cast<uint32_t>(realm.population) != std::bit_cast<uint32_t>(m.sent)) continue;
        realm.population = m.kept;
        realm.flags |= m.flag;
        return;
    }
}

// One zero-terminated text, bounded.
Result<std::string> realm_cstring_read(auth::LinkFields& in) {
    std::string raw;
    for (;;) {
        uint8_t b = KORVATH_TRY(in.u8());
        if (b == 0) break;
        if (raw.size() == MAX_REALM_TEXT)
            return fail(kRealmListError, "realm text longer than {} bytes", MAX_REALM_TEXT);
        raw.push_back(static_cast<char>(b));
    }
    return utf8::lossy(raw);
}

Result<std::vector<Realm>> realm_list_body_read(Connection& link) {
    auth::LinkFields in(link);
    uint8_t command = KORVATH_TRY(in.u8());
    if (command != CMD_REALM_LIST)
        return fail(kRealmListError, "expected CMD_REALM_LIST (0x10), got {:#x}", command);
    KORVATH_TRY(in.u16());  // size: the count drives the parse
    KORVATH_TRY(in.u32());
    uint8_t count = KORVATH_TRY(in.u8());
    std::vector<Realm> realms;
    realms.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        Realm r;
        r.realm_type = KORVATH_TRY(in.u32());
        r.flags = KORVATH_TRY(in.u8());
        r.name = KORVATH_TRY(realm_cstring_read(in));
        r.address = KORVATH_TRY(realm_cstring_read(in));
        r.population = KORVATH_TRY(in.f32());
        r.characters = KORVATH_TRY(in.u8());
        r.timezone = KORVATH_TRY(in.u8());
        r.id = KORVATH_TRY(in.u8());
        rewrite_population(r);
        realms.push_back(std::move(r));
    }
    KORVATH_TRY(in.u16());  // trailer
    return realms;
}

}  // namespace

Result<void> realm_list_send(Connection& link) {
    const std::array<uint8_t, 5> request{CMD_REALM_LIST, 0, 0, 0, 0};
    return with_context(connection_write_all(link, request), "requesting realm list");
}

Result<std::vector<Realm>> realm_list_read(Connection& link) {
    return with_context(realm_list_body_read(link), "reading realm list");
}

Result<RealmListReply> realm_list_request(Connection link) {
    KORVATH_TRY(realm_list_send(link));
    auto realms = KORVATH_TRY(realm_list_read(link));
    return RealmListReply{std::move(link), std::move(realms)};
}

}  // namespace korvath::protocol
