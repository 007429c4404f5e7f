#pragma once
// The client's printf family for script numbers: a 17-digit decimal string rounded half up,
// three-digit exponents (1e+020), and 1.#INF / -1.#IND texts for infinities and NaNs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvath::lua {

// Options of one printf conversion. Flags are independent; the conversions decide which wins.
struct FormatSpec {
    bool precision_given = false;
    std::uint64_t precision = 0;
    std::uint64_t width = 0;
    bool left_justify = false;  // '-'
    bool plus_sign = false;     // '+'
    bool space_sign = false;    // ' '
    bool alternate = false;     // '#'
    bool zero_pad = false;      // '0'
};

// A double as 0.d1 d2 ... dn x 10^exponent. For infinities and NaNs the digits hold one of
// "1#INF", "1#IND", "1#SNAN", "1#QNAN" with exponent 1.
struct DecimalDigits {
    std::uint64_t count = 0;
    std::int32_t exponent = 0;
    char digits[18] = {};
    bool negative = false;

    std::string_view view() const { return {digits, static_cast<std::size_t>(count)}; }
};

// The 17-significant-digit decimal form computed in 80-bit extended arithmetic.
DecimalDigits decimal_digits(double value);

// A text of at most 32 bytes kept inline (number texts need no heap).
class FixedText {
public:
    static constexpr std::size_t kCapacity = 32;
    std::size_t size() const { return size_; }
    const char* data() const { return buf_; }
    std::string_view view() const { return {buf_, size_}; }
    char& operator[](std::size_t i) { return buf_[i]; }
    char operator[](std::size_t i) const { return buf_[i]; }
    void push_back(char c);
    void append(const char* p, std::size_t n);
    void append(std::size_t n, char c);
    void insert(std::size_t pos, std::size_t n, char c);
    void erase(std::size_t pos, std::size_t n);
    void clear() { size_ = 0; }

private:
    char buf_[kCapacity] = {};
    std::size_t size_ = 0;
};

// Appends the text of a double. 'f' is the fixed form, 'e'/'E' the exponent form, any other
// byte the general form; an upper-case byte gives an upper-case exponent letter.
void format_float(std::string& out, char conversion, const FormatSpec& spec, double value);
// The same into a 32-byte buffer; a text longer than that is a defect of the caller.
void format_float_fixed(FixedText& out, char conversion, const FormatSpec& spec, double value);
// format_float with the given precision (none: the default), no width and no flags.
std::string float_to_text(char conversion, const std::uint64_t* precision, double value);

// Conversions d and i.
void format_signed(std::string& out, std::int64_t value, const FormatSpec& spec);
// Conversions o, u, x and X.
void format_unsigned(std::string& out, std::uint32_t value, char conversion,
                     const FormatSpec& spec);
// Conversion s (and c with a one-byte text).
void format_text(std::string& out, std::string_view bytes, const FormatSpec& spec);

// Digits of value in base 8, 10 or 16, most significant first ("0" for zero). Writes at most
// 22 bytes into out and returns the count.
std::size_t integer_digits(std::uint64_t value, unsigned base, bool upper_case, char* out);

}  // namespace korvath::lua
