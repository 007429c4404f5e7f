#include "korvath/core/channel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace korvath::core {
namespace {

TEST(Channel, KeepsOrderAndReportsDisconnection) {
    auto [tx, rx] = channel<int>();
    ASSERT_TRUE(tx.send(1));
    ASSERT_TRUE(tx.send(2));
    EXPECT_EQ(rx.try_recv().value(), 1);
    EXPECT_EQ(rx.try_recv().value(), 2);
    EXPECT_EQ(rx.try_recv().error(), RecvError::Empty);
    {
        auto gone = std::move(tx);
        ASSERT_TRUE(gone.send(3));
    }
    // The queued value outlives its sender; then the channel reads as disconnected.
    EXPECT_EQ(rx.recv().value(), 3);
    EXPECT_EQ(rx.recv().error(), RecvError::Disconnected);
}

TEST(Channel, SendWithoutReceiverGivesTheValueBack) {
    auto [tx, rx] = channel<std::string>();
    { auto dropped = std::move(rx); }
    auto sent = tx.send("kept");
    ASSERT_FALSE(sent);
    EXPECT_EQ(sent.error(), "kept");
    EXPECT_TRUE(tx.is_disconnected());
}

TEST(Channel, CopiesCountAsEnds) {
    auto [tx, rx] = channel<int>();
    auto tx2 = tx;
    { auto first = std::move(tx); }
    EXPECT_FALSE(rx.is_disconnected());
    ASSERT_TRUE(tx2.send(7));
    EXPECT_EQ(rx.drain(), std::vector<int>{7});
}

TEST(Channel, BlockingReceiveWakesOnSendAndTimesOut) {
    auto [tx, rx] = channel<int>();
    EXPECT_EQ(rx.recv_timeout(std::chrono::milliseconds(1)).error(), RecvError::Timeout);
    std::thread producer([tx = std::move(tx)] { (void)tx.send(42); });
    EXPECT_EQ(rx.recv().value(), 42);
    producer.join();
}

TEST(Channel, SignalWakesAWaiterOnAnyAttachedChannel) {
    auto [tx_a, rx_a] = channel<int>();
    auto [tx_b, rx_b] = channel<std::string>();
    auto signal = std::make_shared<ChannelSignal>();
    rx_a.attach_signal(signal);
    rx_b.attach_signal(signal);
    const uint64_t seen = signal->generation();
    std::thread producer([tx = std::move(tx_b)] { (void)tx.send("b"); });
    signal->wait_past(seen);
    producer.join();
    EXPECT_EQ(rx_a.try_recv().error(), RecvError::Empty);
    EXPECT_EQ(rx_b.try_recv().value(), "b");
}

}  // namespace
}  // namespace korvath::core
