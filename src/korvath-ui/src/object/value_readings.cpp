#include "korvath/ui/object/value_readings.hpp"

#include <array>
#include <cmath>

#include "korvath/ui/text_readings.hpp"
#include "korvath/ui/widgets/widget_ops.hpp"

namespace korvath::ui {

std::optional<bool> parse_flag_char(std::string_view text) {
    if (text.empty()) return std::nullopt;
    switch (text.front()) {
        case '0': case 'F': case 'N': case 'f': case 'n': return false;
        case 'T': case 'Y': case 't': case 'y': return true;
        default: break;
    }
    if (text.front() >= '1' && text.front() <= '9') return true;
    if (equal_ignoring_ascii_case(text, "on") || equal_ignoring_ascii_case(text, "enabled")) return true;
    if (equal_ignoring_ascii_case(text, "off") || equal_ignoring_ascii_case(text, "disabled")) return false;
    return std::nullopt;
}

uint32_t lua_value_to_flag(const std::optional<binding::Value>& value, uint32_t default_value) {
    using Kind = binding::Value::Kind;
    if (!value) return default_value;
    switch (value->kind()) {
        case Kind::Nil: return 0;
        case Kind::Boolean: return value->as_bool() ? 1 : 0;
        case Kind::Integer: return uint32_t(uint64_t(value->as_integer()));
        case Kind::Number: {
            const double x = value->as_number();
            if (std::isnan(x) || x < -9223372036854775808.0 || x >= 9223372036854775808.0) return 0;
            return uint32_t(uint64_t(int64_t(x)));
        }
        case Kind::String: {
            const auto flag = parse_flag_char(binding::lua_string_bytes(value->as_string()));
            return flag ? uint32_t(*flag) : default_value;
        }
        default: return default_value;
    }
}

std::optional<std::string> lua_value_to_opt_string(const Lua& lua, const binding::Value& value) {
    using Kind = binding::Value::Kind;
    const Kind kind = value.kind();
    if (kind != Kind::Integer && kind != Kind::Number && kind != Kind::String) return std::nullopt;
    const auto text = binding::lua_value_coerce_string(lua, value);
    if (!text) return std::nullopt;
    return binding::lua_string_to_string_lossy(*text);
}

std::optional<DrawLayer> draw_layer_from_name(std::string_view text) {
    static constexpr std::array<std::string_view, 5> kNames = {"BACKGROUND", "BORDER", "ARTWORK", "OVERLAY", "HIGHLIGHT"};
    const std::string_view trimmed = trim_unicode_whitespace(text);
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (equal_ignoring_ascii_case(trimmed, kNames[i])) return DrawLayer(i);
    }
    return std::nullopt;
}

std::string frame_name_for_parent(const UiModel& model, std::optional<FrameHandle> parent) {
    // A parent chain never loops; the bound keeps a broken one from hanging the caller.
    size_t steps = model.widgets.frames.live_count();
    for (std::optional<FrameHandle> h = parent; h && steps > 0; --steps) {
        const FrameRecord* frame = frame_record(model, *h);
        if (!frame) break;
        if (frame->name && !frame->name->empty()) return *frame->name;
        h = frame->parent;
    }
    return "Top";
}

}  // namespace korvath::ui
