#include "korvath/ui/api/arg_readers.hpp"

#include <algorithm>
#include <cmath>

#include "korvath/core/utf8.hpp"
#include "korvath/ui/text_readings.hpp"

namespace korvath::ui {

namespace {

using binding::Value;

// The bytes of a string value that are valid UTF-8; none for other kinds and invalid bytes.
std::optional<std::string> utf8_text(const Value& v) {
    if (v.kind() != Value::Kind::String) return std::nullopt;
    std::string bytes = binding::lua_string_bytes(v.as_string());
    if (!utf8::valid(bytes)) return std::nullopt;
    return bytes;
}

bool numeric(const Value& v, bool trim) {
    switch (v.kind()) {
        case Value::Kind::Integer:
        case Value::Kind::Number: return true;
        case Value::Kind::String: {
            const auto text = utf8_text(v);
            if (!text) return false;
            return read_f64_text(trim ? trim_unicode_whitespace(*text) : std::string_view(*text)).has_value();
        }
        default: return false;
    }
}

}  // namespace

bool value_is_numeric(const Value& v) { return numeric(v, false); }
bool value_is_numeric_trimmed(const Value& v) { return numeric(v, true); }

std::optional<uint32_t> arg_opt_u32(const binding::MultiValue& args, size_t count, size_t index) {
    if (index >= count || index >= args.size()) return std::nullopt;
    const Value& v = args[index];
    switch (v.kind()) {
        case Value::Kind::String: {
            const auto text = utf8_text(v);
            if (!text) return std::nullopt;
            return read_u32_text(trim_unicode_whitespace(*text));
        }
        case Value::Kind::Number: {
            const double x = v.as_number();
            if (std::isnan(x) || x < 0) return std::nullopt;
            return static_cast<uint32_t>(std::min(x, 4294967295.0));
        }
        case Value::Kind::Integer: {
            const int64_t i = v.as_integer();
            if (i < 0 || i > int64_t(0xFFFFFFFF)) return std::nullopt;
            return static_cast<uint32_t>(i);
        }
        default: return std::nullopt;
    }
}

std::optional<float> value_to_opt_f32(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::String: {
            const auto text = utf8_text(v);
            if (!text) return std::nullopt;
            return read_f32_text(trim_unicode_whitespace(*text));
        }
        case Value::Kind::Number: return static_cast<float>(v.as_number());
        case Value::Kind::Integer: return static_cast<float>(v.as_integer());
        default: return std::nullopt;
    }
}

AnchorPoint lua_string_anchor_point(lua::CompactStr text) { return anchor_point_parse(text.view()); }

}  // namespace korvath::ui
