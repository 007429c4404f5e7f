#include <gtest/gtest.h>

#include "korvath/testing/protocol/realm_replies.hpp"
#include "log_capture.hpp"
#include "net/io/realm_list_park.hpp"

namespace korvath::app::net::io {
namespace {

using app::testing::LogCapture;
using korvath::testing::protocol::RealmRow;
using korvath::testing::protocol::realm_list_reply_bytes;

// A realm session on an in-process link whose server side the test holds.
struct KeptLink {
    protocol::PipeRef to_client, from_client;
    RealmSession session;
    KeptLink() {
        auto [a, b] = protocol::local_pipe_new();
        to_client = a;
        from_client = b;
        session.link.emplace(protocol::Connection::local({a, b}));
        session.realms = {protocol::Realm{.name = "Old", .address = "old:8085"}};
    }
};

// Nothing listens there, so a new logon fails at once.
const protocol::LogonRequest UNREACHABLE{.host = "127.0.0.1:1", .account = "A", .password = "P", .locale = 0};

const protocol::RealmListEvent& published(const protocol::SessionEvent& event) {
    return *event.get_if<protocol::RealmListEvent>();
}

TEST(RealmListRefresh, AKeptConnectionAnswersWithoutANewLogon) {
    KeptLink kept;
    const RealmRow rows[] = {{.name = "Fresh", .address = "fresh:8085"}};
    protocol::pipe_push(*kept.to_client, realm_list_reply_bytes(rows));
    auto [tx, rx] = core::channel<protocol::SessionEvent>();
    realm_list_refresh(kept.session, UNREACHABLE, tx);

    ASSERT_TRUE(kept.session.link.has_value());
    ASSERT_EQ(kept.session.realms.size(), 1u);
    EXPECT_EQ(kept.session.realms[0].name, "Fresh");
    auto event = rx.try_recv();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(published(*event).first, 0u);
    ASSERT_EQ(published(*event).realms.size(), 1u);
    EXPECT_EQ(published(*event).realms[0].name, "Fresh");
}

TEST(RealmListRefresh, AFailedReadAndAFailedLogonKeepTheOldListFlagged) {
    LogCapture log("korvath_app::net::io");
    KeptLink kept;
    protocol::pipe_close(*kept.to_client);  // the realm server has gone
    auto [tx, rx] = core::channel<protocol::SessionEvent>();
    for (int round = 0; round < 2; ++round) {  // the second goes straight to a new logon
        realm_list_refresh(kept.session, UNREACHABLE, tx);
        EXPECT_FALSE(kept.session.link.has_value());
        auto event = rx.try_recv();
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(published(*event).first, 1u);
        ASSERT_EQ(published(*event).realms.size(), 1u);
        EXPECT_EQ(published(*event).realms[0].name, "Old");
    }
    auto texts = log.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].starts_with("net: realm list re-dial failed: ")) << texts[0];
}

}  // namespace
}  // namespace korvath::app::net::io
