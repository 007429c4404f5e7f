#include "korvath/srp/header_cipher.hpp"

#include <gtest/gtest.h>

namespace korvath::srp {
namespace {

HeaderCipher test_cipher() {
    std::array<uint8_t, 40> key{};
    for (size_t i = 0; i < 40; ++i) key[i] = uint8_t(i * 37 + 11);
    return HeaderCipher::from_key(key);
}

TEST(HeaderCipher, EncipherRunsOnAcrossPackets) {
    auto c = test_cipher();
    std::array<uint8_t, 6> h1{0x00, 0x04, 0xED, 0x01, 0, 0};
    auto h2 = h1;
    header_encrypt(c, h1);
    // First byte: (key[0] ^ 0) + 0.
    EXPECT_EQ(h1[0], c.key[0]);
    EXPECT_EQ(c.index, 6);
    header_encrypt(c, h2);
    EXPECT_EQ(h2[0], uint8_t((c.key[6] ^ 0x00) + h1[5]));
    EXPECT_NE(h1, h2);
    for (int i = 0; i < 5; ++i) {
        std::array<uint8_t, 6> h{};
        header_encrypt(c, h);
    }
    EXPECT_EQ(c.index, 2);  // seven headers: 42 mod 40
}

TEST(HeaderCipher, DecipherInvertsEncipherOverAStream) {
    auto server = test_cipher();
    auto client = test_cipher();
    for (int p = 0; p < 50; ++p) {
        std::array<uint8_t, 4> plain{uint8_t(p), uint8_t(p * 3), 0xEE, uint8_t(0x100 - p)};
        auto wire = plain;
        header_encrypt(server, wire);
        header_decrypt(client, wire);
        ASSERT_EQ(wire, plain) << p;
    }
    EXPECT_EQ(server.index, client.index);
    EXPECT_EQ(server.previous, client.previous);
}

}  // namespace
}  // namespace korvath::srp
