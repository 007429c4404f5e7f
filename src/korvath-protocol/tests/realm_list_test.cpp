#include <gtest/gtest.h>

#include "korvath/protocol/auth/realm_list.hpp"
#include "korvath/testing/protocol/realm_replies.hpp"

namespace korvath::protocol {
namespace {

using korvath::testing::protocol::realm_list_reply_bytes;
using korvath::testing::protocol::RealmRow;

// The client's end of a link whose server wrote `bytes` and closed.
Connection replying(std::span<const uint8_t> bytes) {
    auto [to_client, to_server] = local_pipe_new();
    pipe_push(*to_client, bytes);
    pipe_close(*to_client);
    return Connection::local({to_client, to_server});
}

RealmRow row(std::string name, float population, uint8_t flags = 0) {
    return RealmRow{2, flags, std::move(name), "10.0.0.1:8085", population, 3, 4, 9};
}

TEST(RealmList, ReadsEntriesAndRewritesPopulationMarkers) {
    struct Case {
        std::string name;
        float population;
        uint8_t flags;
        float kept;
        uint8_t kept_flags;
    };
    const Case cases[] = {
        {"low", 200.0f, 0x01, 0.001f, 0x41},
        {"high", 400.0f, 0x00, 8.0f, 0x80},
        {"full", 600.0f, 0x02, 0.0f, 0x22},
        {"near high", 400.5f, 0x00, 400.5f, 0x00},
        {std::string(300, 'x'), 1.5f, 0x00, 1.5f, 0x00},
        {"bad \xFF utf-8", 1.0f, 0x00, 1.0f, 0x00},
    };
    std::vector<RealmRow> rows;
    for (const auto& c : cases) rows.push_back(row(c.name, c.population, c.flags));
    // The size field is wrong on purpose: the count drives the parse.
    auto link = replying(realm_list_reply_bytes(rows, uint16_t{3}));
    auto realms = realm_list_read(link);
    ASSERT_TRUE(realms) << fmt::format("{:#}", realms.error());
    ASSERT_EQ(realms->size(), std::size(cases));
    for (size_t i = 0; i < realms->size(); ++i) {
        const auto& r = (*realms)[i];
        EXPECT_EQ(r.population, cases[i].kept) << i;
        EXPECT_EQ(r.flags, cases[i].kept_flags) << i;
        EXPECT_EQ(r.address, "10.0.0.1:8085");
        EXPECT_EQ((std::tuple{r.realm_type, r.characters, r.timezone, r.id}), (std::tuple{2u, 3, 4, 9}));
    }
    EXPECT_EQ((*realms)[4].name.size(), 300u);
    EXPECT_EQ((*realms)[5].name, "bad \xEF\xBF\xBD utf-8");

    auto empty = replying(realm_list_reply_bytes({}));
    EXPECT_EQ(realm_list_read(empty).value(), std::vector<Realm>{});
}

TEST(RealmList, BadRepliesFailUnderOneContext) {
    auto whole = realm_list_reply_bytes(std::vector{row("one", 1.0f)});
    auto without_trailer = whole;
    without_trailer.resize(whole.size() - 2);
    auto wrong_command = whole;
    wrong_command[0] = 0x01;
    struct Case {
        std::vector<uint8_t> bytes;
        std::string chain;
    };
    const Case cases[] = {
        {wrong_command, "reading realm list: expected CMD_REALM_LIST (0x10), got 0x1"},
        {without_trailer, "reading realm list: local server closed the connection"},
        {realm_list_reply_bytes({}, std::nullopt, uint8_t{255}),
         "reading realm list: local server closed the connection"},
        {realm_list_reply_bytes(std::vector{row(std::string(5000, 'n'), 1.0f)}),
         "reading realm list: realm text longer than 1024 bytes"},
    };
    for (const auto& c : cases) {
        auto link = replying(c.bytes);
        auto realms = realm_list_read(link);
        ASSERT_FALSE(realms);
        EXPECT_EQ(fmt::format("{:#}", realms.error()), c.chain);
    }
    auto [to_client, to_server] = local_pipe_new();
    pipe_close(*to_server);
    auto requested = realm_list_request(Connection::local({to_client, to_server}));
    ASSERT_FALSE(requested);
    EXPECT_EQ(fmt::format("{:#}", requested.error()), "requesting realm list: local server closed the connection");
}

}  // namespace
}  // namespace korvath::protocol
