#include "korvath/formats/soft_float/soft_float.hpp"

#include <bit>

namespace korvath::formats {
namespace {

constexpr uint32_t kSignBit = 0x80000000u;
constexpr uint32_t kFractionMask = 0x007FFFFFu;
constexpr uint32_t kLargestFinite = 0x7F7FFFFFu;

uint32_t bits_of(float v) { return std::bit_cast<uint32_t>(v); }
float float_of(uint32_t v) { return std::bit_cast<float>(v); }
int32_t exponent_of(uint32_t v) { return static_cast<int32_t>((v >> 23) & 0xFF); }
uint32_t fraction_of(uint32_t v) { return v & kFractionMask; }

// Packs sign, exponent field and fraction; an exponent outside 1..254 gives +0 below the
// range and the largest finite value of the sign above it.
float pack(uint32_t sign, int64_t exponent, uint32_t fraction) {
    if (exponent < 1) return 0.0f;
    if (exponent > 254) return float_of(sign | kLargestFinite);
    return float_of(sign | (static_cast<uint32_t>(exponent) << 23) | (fraction & kFractionMask));
}

// Moves bit `top` of m onto bit 23, dropping what falls off the right.
uint32_t align_to_bit23(uint64_t m, int top) {
    return static_cast<uint32_t>(top > 23 ? m >> (top - 23) : m << (23 - top));
}

}  // namespace

float soft_f32_add(float a, float b) {
    const uint32_t ua = bits_of(a);
    const uint32_t ub = bits_of(b);
    const int32_t ea = exponent_of(ua);
    const int32_t eb = exponent_of(ub);
    if (ea == 0) return b;
    if (eb == 0) return a;

    int32_t ma = static_cast<int32_t>(fraction_of(ua) * 2 + (1u << 24));
    int32_t mb = static_cast<int32_t>(fraction_of(ub) * 2 + (1u << 24));
    if (ua & kSignBit) ma = -ma;
    if (ub & kSignBit) mb = -mb;

    int32_t s = 0;
    int32_t e = 0;
    if (eb > ea) {
        if (eb - ea >= 23) return b;
        s = mb + (ma >> (eb - ea));
        e = eb;
    } else {
        if (ea - eb >= 23) return a;
        s = ma + (mb >> (ea - eb));
        e = ea;
    }
    if (s == 0) return 0.0f;

    const uint32_t sign = s < 0 ? kSignBit : 0;
    const uint32_t m = s < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(s))
                             : static_cast<uint32_t>(s);
    const int top = std::bit_width(m) - 1;
    return pack(sign, int64_t{e} + top - 24, align_to_bit23(m, top));
}

float soft_f32_mul(float a, float b) {
    const uint32_t ua = bits_of(a);
    const uint32_t ub = bits_of(b);
    const uint32_t sign = (ua ^ ub) & kSignBit;
    const int32_t ea = exponent_of(ua);
    const int32_t eb = exponent_of(ub);
    const uint32_t fa = fraction_of(ua);
    const uint32_t fb = fraction_of(ub);
    const int32_t k = ea + eb;

    // Zero and subnormal operands count as zero, whatever their fraction.
    if (ea == 0 || eb == 0 || k < 128) return 0.0f;
    if (fa == 0 || fb == 0) return pack(sign, k - 127, fa | fb);

    const uint64_t p = (uint64_t{0x80000000u} | (uint64_t{fa} << 8)) *
                       (uint64_t{0x80000000u} | (uint64_t{fb} << 8));
    const int h = p >= (uint64_t{1} << 63) ? 1 : 0;
    const uint32_t fraction = static_cast<uint32_t>(((p >> 32) >> h) >> 7);
    return pack(sign, int64_t{k} - 127 + h, fraction);
}

float soft_f32_from_i32(int32_t v) {
    if (v == 0) return 0.0f;
    const uint32_t sign = v < 0 ? kSignBit : 0;
    const uint32_t m = v < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(v))
                             : static_cast<uint32_t>(v);
    const int top = std::bit_width(m) - 1;
    return pack(sign, 127 + top, align_to_bit23(m, top));
}

float soft_stat_scale(int32_t a, int32_t b, float x) {
    const float hundredth = float_of(0x3C23D70Au);
    return soft_f32_mul(soft_f32_mul(soft_f32_add(soft_f32_from_i32(a), x), soft_f32_from_i32(b)),
                        hundredth);
}

}  // namespace korvath::formats
