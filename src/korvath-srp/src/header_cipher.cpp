#include "korvath/srp/header_cipher.hpp"

namespace korvath::srp {

void header_encrypt(HeaderCipher& c, std::span<uint8_t> header) {
    for (auto& b : header) {
        uint8_t x = static_cast<uint8_t>((c.key[c.index] ^ b) + c.previous);
        b = x;
        c.previous = x;
        c.index = c.index == 39 ? 0 : c.index + 1;
    }
}

void header_decrypt(HeaderCipher& c, std::span<uint8_t> header) {
    for (auto& b : header) {
        uint8_t in = b;
        b = static_cast<uint8_t>(static_cast<uint8_t>(in - c.previous) ^ c.key[c.index]);
        c.previous = in;
        c.index = c.index == 39 ? 0 : c.index + 1;
    }
}

}  // namespace korvath::srp
