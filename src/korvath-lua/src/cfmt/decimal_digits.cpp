// Decimal digits of a double through 80-bit extended arithmetic. The arithmetic is followed
// bit for bit (truncated partial products, a truncated one-tenth): scripts see its rounding
// in every printed number, so a correctly rounded conversion would print other texts.

#include <cstring>

#include "korvath/lua/stdlib/cfmt.hpp"

namespace korvath::lua {
namespace {

using u128 = unsigned __int128;

// 80-bit mantissa as five 16-bit limbs (least significant first), then sign and exponent.
struct ExtendedReal {
    std::uint16_t limb[5];
    std::uint16_t exponent;  // top bit: sign; low 15 bits: biased exponent
};

// Exact powers of ten rounded to the nearest 80-bit mantissa: entry 7j + d - 1 is
// 10^(d * 8^j), entry 28 is 10^4096; the reciprocals likewise for the negative powers.
constexpr ExtendedReal kPowers[29] = {
    {{0x0000, 0x0000, 0x0000, 0x0000, 0xA000}, 16386},  // 1e1
    {{0x0000, 0x0000, 0x0000, 0x0000, 0xC800}, 16389},  // 1e2
    {{0x0000, 0x0000, 0x0000, 0x0000, 0xFA00}, 16392},  // 1e3
    {{0x0000, 0x0000, 0x0000, 0x0000, 0x9C40}, 16396},  // 1e4
    {{0x0000, 0x0000, 0x0000, 0x0000, 0xC350}, 16399},  // 1e5
    {{0x0000, 0x0000, 0x0000, 0x0000, 0xF424}, 16402},  // 1e6
    {{0x0000, 0x0000, 0x0000, 0x8000, 0x9896}, 16406},  // 1e7
    {{0x0000, 0x0000, 0x0000, 0x2000, 0xBEBC}, 16409},  // 1e8
    {{0x0000, 0x0000, 0x0400, 0xC9BF, 0x8E1B}, 16436},  // 1e16
    {{0x0000, 0xA100, 0xCCED, 0x1BCE, 0xD3C2}, 16462},  // 1e24
    {{0xF020, 0xB59D, 0x2B70, 0xADA8, 0x9DC5}, 16489},  // 1e32
    {{0x5DD0, 0x25FD, 0x1AE5, 0x4F8E, 0xEB19}, 16515},  // 1e40
    {{0x9671, 0x95D6, 0x0E43, 0x8D05, 0xAF29}, 16542},  // 1e48
    {{0xBFF9, 0x449F, 0x81ED, 0x8F12, 0x8281}, 16569},  // 1e56
    {{0x3CBF, 0xA6D5, 0xFFCF, 0x1F49, 0xC278}, 16595},  // 1e64
    {{0xC66F, 0x8CDF, 0x80E9, 0x47C9, 0x93BA}, 16808},  // 1e128
    {{0x85BC, 0x556A, 0x3927, 0xF78D, 0xE070}, 17020},  // 1e192
    {{0xDDBC, 0xDE8D, 0x9DF9, 0xEBFB, 0xAA7E}, 17233},  // 1e256
    {{0xE6A1, 0xE375, 0xF2CC, 0x2F29, 0x8184}, 17446},  // 1e320
    {{0x1028, 0xAA17, 0xAEF8, 0xE310, 0xC4C5}, 17658},  // 1e384
    {{0xA7EB, 0xF3D3, 0xEBF7, 0x4AE1, 0x957A}, 17871},  // 1e448
    {{0xCC65, 0x91C6, 0xA60E, 0xA0AE, 0xE319}, 18083},  // 1e512
    {{0x650D, 0x0C17, 0x8175, 0x7586, 0xC976}, 19784},  // 1e1024
    {{0x4258, 0xA7E4, 0x3993, 0x353B, 0xB2B8}, 21485},  // 1e1536
    {{0xA74D, 0x5DE4, 0xC53D, 0x3B5D, 0x9E8B}, 23186},  // 1e2048
    {{0x5DFF, 0xF0A6, 0x20A1, 0x54C0, 0x8CA5}, 24887},  // 1e2560
    {{0xFDD1, 0x5A8A, 0xD88B, 0x5D25, 0xF989}, 26587},  // 1e3072
    {{0x95AA, 0xF3F7, 0xBF27, 0xC8A2, 0xDD5D}, 28288},  // 1e3584
    {{0xC94C, 0x979A, 0x8A20, 0x5202, 0xC460}, 29989},  // 1e4096
};
constexpr ExtendedReal kReciprocals[29] = {
    {{0xCCCD, 0xCCCC, 0xCCCC, 0xCCCC, 0xCCCC}, 16379},  // 1e-1
    {{0x3D71, 0xD70A, 0x70A3, 0x0A3D, 0xA3D7}, 16376},  // 1e-2
    {{0x645A, 0xDF3B, 0x8D4F, 0x6E97, 0x8312}, 16373},  // 1e-3
    {{0xD3C3, 0x652B, 0xE219, 0x1758, 0xD1B7}, 16369},  // 1e-4
    {{0x0FD0, 0x8423, 0x1B47, 0xAC47, 0xA7C5}, 16366},  // 1e-5
    {{0xA640, 0x69B5, 0xAF6C, 0xBD05, 0x8637}, 16363},  // 1e-6
    {{0x3D33, 0x42BC, 0xE57A, 0x94D5, 0xD6BF}, 16359},  // 1e-7
    {{0xFDC2, 0xCEFC, 0x8461, 0x7711, 0xABCC}, 16356},  // 1e-8
    {{0x4C2F, 0xE15B, 0xC44D, 0x94BE, 0xE695}, 16329},  // 1e-16
    {{0xC492, 0x3B52, 0x4475, 0x14CD, 0x9ABE}, 16303},  // 1e-24
    {{0x67DE, 0x94BA, 0x4539, 0x1EAD, 0xCFB1}, 16276},  // 1e-32
    {{0x2324, 0xE2C6, 0xBABC, 0x313B, 0x8B61}, 16250},  // 1e-40
    {{0x5561, 0xC159, 0xB17E, 0x7C53, 0xBB12}, 16223},  // 1e-48
    {{0xEED7, 0x8D2E, 0xBE06, 0x8592, 0xFB15}, 16196},  // 1e-56
    {{0x3F24, 0xE9A5, 0xA539, 0xEA27, 0xA87F}, 16170},  // 1e-64
    {{0xAC7D, 0xE4A0, 0x64BC, 0x467C, 0xDDD0}, 15957},  // 1e-128
    {{0x7B63, 0xCC06, 0x5423, 0x8377, 0x91FF}, 15745},  // 1e-192
    {{0xFA91, 0x1939, 0x637A, 0x4325, 0xC031}, 15532},  // 1e-256
    {{0x8921, 0x38D0, 0x4782, 0xB897, 0xFD00}, 15319},  // 1e-320
    {{0x88DC, 0x0857, 0xB11B, 0xE3E8, 0xA686}, 15107},  // 1e-384
    {{0x84C6, 0x4244, 0xB607, 0x7599, 0xDB37}, 14894},  // 1e-448
    {{0x7133, 0xD21C, 0xDB23, 0xEE32, 0x9049}, 14682},  // 1e-512
    {{0x87A6, 0xC0BD, 0xDA57, 0x82A5, 0xA2A6}, 12981},  // 1e-1024
    {{0x68E2, 0x11B2, 0x52A7, 0x449F, 0xB759}, 11280},  // 1e-1536
    {{0x4925, 0x2DE4, 0x3436, 0x534F, 0xCEAE}, 9579},  // 1e-2048
    {{0x598F, 0xA404, 0xDEC0, 0x7DC2, 0xE8FB}, 7878},  // 1e-2560
    {{0xE79E, 0x5A87, 0x9157, 0xBF3C, 0x8350}, 6178},  // 1e-3072
    {{0x4B4E, 0x6265, 0x83FD, 0xAF8F, 0x9406}, 4477},  // 1e-3584
    {{0x2DE4, 0x9FDE, 0xD2CE, 0x04C8, 0xA6DD}, 2776},  // 1e-4096
};

// 0.1 truncated (not rounded) to 80 bits.
constexpr ExtendedReal kOneTenth = {{0xCCCC, 0xCCCC, 0xCCCC, 0xCCCC, 0xCCCC}, 16379};

constexpr u128 kMask96 = (u128(1) << 96) - 1;
constexpr u128 kMask80 = (u128(1) << 80) - 1;

u128 mantissa_of(const ExtendedReal& x) {
    u128 m = 0;
    for (int i = 4; i >= 0; --i) m = (m << 16) | x.limb[i];
    return m;
}

void set_mantissa(ExtendedReal& x, u128 m) {
    for (int i = 0; i < 5; ++i) {
        x.limb[i] = static_cast<std::uint16_t>(m & 0xFFFF);
        m >>= 16;
    }
}

void set_infinity(ExtendedReal& x, std::uint16_t sign) {
    set_mantissa(x, u128(1) << 79);
    x.exponent = static_cast<std::uint16_t>(0x7FFF | sign);
}

void set_zero(ExtendedReal& x) {
    set_mantissa(x, 0);
    x.exponent = 0;
}

// x becomes x * y in extended arithmetic.
void ext_mul(ExtendedReal& x, const ExtendedReal& y) {
    const auto sign = static_cast<std::uint16_t>((x.exponent ^ y.exponent) & 0x8000);
    const std::int32_t ex = x.exponent & 0x7FFF;
    const std::int32_t ey = y.exponent & 0x7FFF;
    std::int32_t s = ex + ey;
    if (ex == 0x7FFF || ey == 0x7FFF || s >= 0xBFFE) return set_infinity(x, sign);
    if (s < 0x3FC0) return set_zero(x);
    if (ex == 0) {
        ++s;
        if (mantissa_of(x) == 0) return set_zero(x);
    }
    if (ey == 0) {
        if (mantissa_of(y) == 0) return set_zero(x);
        ++s;
    }
    // Partial products of limb pairs with i + j >= 4 only; the lower ones never reach T.
    u128 t = 0;
    for (int k = 8; k >= 4; --k) {
        std::uint64_t sum = 0;
        for (int i = 0; i < 5; ++i) {
            const int j = k - i;
            if (j < 0 || j > 4) continue;
            sum += std::uint64_t(x.limb[i]) * y.limb[j];
        }
        t += u128(sum) << (16 * (k - 4));
    }
    t &= kMask96;
    std::int32_t c = static_cast<std::int16_t>(s - 16382);
    while (c > 0 && !(t & (u128(1) << 95))) {
        t = (t << 1) & kMask96;
        --c;
    }
    if (c <= 0) {
        const int shift = 1 - c;
        const bool lost = shift >= 96 ? t != 0 : (t & ((u128(1) << shift) - 1)) != 0;
        t = shift >= 96 ? 0 : t >> shift;
        if (lost) t |= 1;
        c = 0;
    }
    u128 upper = t >> 16;
    const auto low = static_cast<std::uint32_t>(t & 0xFFFF);
    if (low > 0x8000 || (low == 0x8000 && (t & 0x10000))) {
        if (upper == kMask80) {
            upper = u128(1) << 79;
            ++c;
        } else {
            ++upper;
        }
    }
    if (c > 0x7FFE) return set_infinity(x, sign);
    set_mantissa(x, upper);
    x.exponent = static_cast<std::uint16_t>(c | sign);
}

}  // namespace

DecimalDigits decimal_digits(double value) {
    DecimalDigits out;
    std::uint64_t w;
    std::memcpy(&w, &value, sizeof w);
    const bool sign = (w >> 63) != 0;
    const auto biased = static_cast<std::int32_t>((w >> 52) & 0x7FF);
    const std::uint64_t fraction = w & ((std::uint64_t(1) << 52) - 1);

    if (biased == 0x7FF) {
        const char* text;
        if (fraction == 0) {
            text = "1#INF";
        } else if ((w & ~(std::uint64_t(0x7FF) << 52)) == 0x8008000000000000ULL) {
            text = "1#IND";
        } else if (fraction & (std::uint64_t(1) << 51)) {
            text = "1#QNAN";
        } else {
            text = "1#SNAN";
        }
        out.count = std::strlen(text);
        std::memcpy(out.digits, text, out.count);
        out.exponent = 1;
        out.negative = sign;
        return out;
    }
    if (biased == 0 && fraction == 0) {
        out.count = 1;
        out.digits[0] = '0';
        out.exponent = 0;
        out.negative = false;
        return out;
    }

    std::uint64_t sig;
    std::int32_t e;
    if (biased != 0) {
        sig = (fraction << 11) | (std::uint64_t(1) << 63);
        e = biased + 15360;
    } else {
        sig = fraction << 11;
        e = 15361;
        while (!(sig & (std::uint64_t(1) << 63))) {
            sig <<= 1;
            --e;
        }
    }
    ExtendedReal v{};
    set_mantissa(v, u128(sig) << 16);
    v.exponent = static_cast<std::uint16_t>(e);

    const auto top = static_cast<std::int32_t>(sig >> 56);
    const std::int32_t g = 19728 * e + 77 * (2 * top + e / 256) - 323162868;
    std::int32_t r = g >> 16;  // floor division by 65536

    if (r != 0) {
        std::int32_t a = r < 0 ? -r : r;
        for (int j = 0; a != 0; ++j, a >>= 3) {
            const int d = a & 7;
            if (d == 0) continue;
            const int index = j < 4 ? 7 * j + d - 1 : 28;
            ext_mul(v, r > 0 ? kReciprocals[index] : kPowers[index]);
        }
    }
    if ((v.exponent & 0x7FFF) >= 16383) {
        ++r;
        ext_mul(v, kOneTenth);
    }

    const int shift = 16382 - (v.exponent & 0x7FFF);
    const u128 f = shift >= 0 ? mantissa_of(v) >> shift : mantissa_of(v);
    const u128 p1 = f * 1000000000u;
    auto hi = static_cast<std::uint32_t>(p1 >> 80);
    const u128 p2 = (p1 & kMask80) * 1000000000u;
    auto lo = static_cast<std::uint32_t>(p2 >> 80);

    char d[18];
    for (int i = 8; i >= 0; --i) {
        d[i] = static_cast<char>('0' + hi % 10);
        hi /= 10;
        d[9 + i] = static_cast<char>('0' + lo % 10);
        lo /= 10;
    }

    std::uint64_t n = 0;
    if (d[17] >= '5') {
        int i = 16;
        while (i >= 0 && d[i] == '9') d[i--] = '0';
        if (i < 0) {
            d[0] = '1';
            n = 1;
            ++r;
        } else {
            ++d[i];
            n = static_cast<std::uint64_t>(i + 1);
        }
    } else {
        for (int i = 16; i >= 0; --i) {
            if (d[i] != '0') {
                n = static_cast<std::uint64_t>(i + 1);
                break;
            }
        }
    }
    std::memcpy(out.digits, d, sizeof d);
    out.count = n;
    out.exponent = r;
    out.negative = sign;
    return out;
}

}  // namespace korvath::lua
