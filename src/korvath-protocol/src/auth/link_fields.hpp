#pragma once
// Little-endian fields read one by one from a link, as the realm messages are read.

#include <array>
#include <bit>
#include <cstdint>

#include "korvath/protocol/transport.hpp"

namespace korvath::protocol::auth {

class LinkFields {
public:
    explicit LinkFields(Connection& link) : link_(link) {}

    template <size_t N>
    Result<std::array<uint8_t, N>> bytes() {
        std::array<uint8_t, N> out{};
        KORVATH_TRY(connection_read_exact(link_, out));
        return out;
    }
    Result<uint8_t> u8() { return KORVATH_TRY(bytes<1>())[0]; }
    Result<uint16_t> u16() {
        auto b = KORVATH_TRY(bytes<2>());
        return static_cast<uint16_t>(b[0] | b[1] << 8);
    }
    Result<uint32_t> u32() {
        auto b = KORVATH_TRY(bytes<4>());
        return static_cast<uint32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
    }
    Result<float> f32() { return std::bit_cast<float>(KORVATH_TRY(u32())); }
    // Reads and drops n bytes (n is at most 255 wherever it comes from the peer).
    Result<void> skip(size_t n) {
        std::array<uint8_t, 255> sink{};
        while (n > 0) {
            size_t step = std::min(n, sink.size());
            KORVATH_TRY(connection_read_exact(link_, std::span(sink).first(step)));
            n -= step;
        }
        return {};
    }

private:
    Connection& link_;
};

}  // namespace korvath::protocol::auth
