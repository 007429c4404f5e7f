#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "korvath/lua/stdlib/cfmt.hpp"

namespace korvath::lua {
namespace {

struct Case {
    std::uint64_t bits;
    const char* digits;
    std::int32_t exponent;
    bool negative;
};

double from_bits(std::uint64_t b) { return std::bit_cast<double>(b); }
std::uint64_t bits_of(double d) { return std::bit_cast<std::uint64_t>(d); }

TEST(DecimalDigits, FollowsTheExtendedArithmetic) {
    const Case cases[] = {
        {bits_of(1.0), "1", 1, false},
        {bits_of(0.1), "10000000000000001", 0, false},
        {bits_of(1.0 / 3.0), "33333333333333331", 0, false},
        {bits_of(3.14159), "31415899999999999", 1, false},
        {bits_of(1e23), "99999999999999992", 23, false},
        {bits_of(std::numeric_limits<double>::max()), "17976931348623157", 309, false},
        {1, "49406564584124654", -323, false},
        {bits_of(76370099513148.94), "76370099513148937", 14, false},
        {bits_of(3941.87015712215), "394187015712215", 4, false},
        {bits_of(-2.5), "25", 1, true},
        {0x7FF0000000000000ULL, "1#INF", 1, false},
        {0xFFF0000000000000ULL, "1#INF", 1, true},
        {0xFFF8000000000000ULL, "1#IND", 1, true},
        {0x7FF8000000000000ULL, "1#QNAN", 1, false},
        {0x7FF0000000000001ULL, "1#SNAN", 1, false},
        {0x8000000000000000ULL, "0", 0, false},
    };
    for (const Case& c : cases) {
        const DecimalDigits d = decimal_digits(from_bits(c.bits));
        EXPECT_EQ(std::string(d.view()), c.digits) << std::hex << c.bits;
        EXPECT_EQ(d.exponent, c.exponent) << std::hex << c.bits;
        EXPECT_EQ(d.negative, c.negative) << std::hex << c.bits;
    }
}

}  // namespace
}  // namespace korvath::lua
