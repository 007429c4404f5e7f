#pragma once
// The world header cipher: one direction's state. Client headers (6 bytes) are enciphered,
// server headers (4 bytes) deciphered; the state runs on from one packet to the next.

#include <array>
#include <cstdint>
#include <span>

namespace korvath::srp {

struct HeaderCipher {
    std::array<uint8_t, 40> key{};
    uint8_t index = 0;
    uint8_t previous = 0;

    static HeaderCipher from_key(std::span<const uint8_t, 40> session_key) {
        HeaderCipher c;
        for (size_t i = 0; i < 40; ++i) c.key[i] = session_key[i];
        return c;
    }
};

// Enciphers any number of bytes (a client header is 6) in place.
void header_encrypt(HeaderCipher& cipher, std::span<uint8_t> header);
// Deciphers any number of bytes (a server header is 4) in place.
void header_decrypt(HeaderCipher& cipher, std::span<uint8_t> header);

}  // namespace korvath::srp
